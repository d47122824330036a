#include "collections/behaviours.h"

namespace collections {

void register_behaviours(platform::Registry&) {}

}  // namespace collections
