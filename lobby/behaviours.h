#pragma once

namespace platform {
class Registry;
}

namespace lobby {

/// Makes this folder's behaviours known to scene files.
void register_behaviours(platform::Registry& registry);

}  // namespace lobby
