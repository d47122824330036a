#pragma once

namespace platform {
class Registry;
}

namespace slot_machine {

/// Makes this folder's behaviours known to scene files.
void register_behaviours(platform::Registry& registry);

}  // namespace slot_machine
