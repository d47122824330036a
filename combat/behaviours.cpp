#include "combat/behaviours.h"

namespace combat {

void register_behaviours(platform::Registry&) {}

}  // namespace combat
