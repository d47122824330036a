#include "slot_machine/behaviours.h"

namespace slot_machine {

void register_behaviours(platform::Registry&) {}

}  // namespace slot_machine
