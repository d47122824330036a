#include "platform/components.h"

namespace platform {

void register_components(Registry&) {}

}  // namespace platform
