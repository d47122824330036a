#pragma once

namespace platform {
class Registry;
}

namespace combat {

/// Makes this folder's behaviours known to scene files.
void register_behaviours(platform::Registry& registry);

}  // namespace combat
