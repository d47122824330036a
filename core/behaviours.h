#pragma once

namespace platform {
class Registry;
}

namespace core {

/// Makes this folder's behaviours known to scene files.
void register_behaviours(platform::Registry& registry);

}  // namespace core
