#pragma once

namespace platform {
class Registry;
}

namespace combat_skills {

/// Makes this folder's behaviours known to scene files.
void register_behaviours(platform::Registry& registry);

}  // namespace combat_skills
