#include "samples/behaviours.h"

namespace samples {

void register_behaviours(platform::Registry&) {}

}  // namespace samples
