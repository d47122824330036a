#pragma once

namespace platform {
class Registry;
}

namespace samples {

/// Makes this folder's behaviours known to scene files.
void register_behaviours(platform::Registry& registry);

}  // namespace samples
