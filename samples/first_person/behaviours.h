#pragma once

namespace platform {
class Registry;
}

namespace samples {

/// Makes the first-person behaviours known to scene files.
void register_first_person(platform::Registry& registry);

}  // namespace samples
