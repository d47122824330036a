#pragma once

namespace platform {

class Registry;

/// Makes the platform's own components known to scene files.
void register_components(Registry& registry);

}  // namespace platform
