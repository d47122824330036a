#include "core/behaviours.h"

namespace core {

void register_behaviours(platform::Registry&) {}

}  // namespace core
