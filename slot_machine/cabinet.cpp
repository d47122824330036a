/*
 * Polls the machine every frame and shows or hides four scene objects to match, so the machine
 * never has to notify the cabinet.
 */
#include "slot_machine/cabinet.h"

#include "platform/scene/describe.h"
#include "slot_machine/coin_drop.h"
#include "slot_machine/slot_machine.h"

namespace slot_machine {

void Cabinet::describe(Description<Cabinet> type) {
    DECLARE(type, machine, spin_light, auto_light, whirr, logo);
}

void Cabinet::on_late_frame() {
    // Dark during a roll, in auto mode, and when the money is below the total bet.
    spin_light->set_shown(machine->can_spin() && !machine->isAuto);
    auto_light->set_shown(machine->isAuto);
    whirr->set_shown(!machine->isInput);
    logo->set_shown(!machine->fxTitleObject->is_shown() &&
                    !machine->coinDrop->fxTitleObject->is_shown());
}

}  // namespace slot_machine
