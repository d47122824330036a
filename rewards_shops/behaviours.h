#pragma once

namespace platform {
class Registry;
}

namespace rewards_shops {

/// Makes this folder's behaviours known to scene files.
void register_behaviours(platform::Registry& registry);

}  // namespace rewards_shops
