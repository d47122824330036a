#include "lobby/behaviours.h"

namespace lobby {

void register_behaviours(platform::Registry&) {}

}  // namespace lobby
