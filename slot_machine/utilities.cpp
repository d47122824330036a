/*
 * Lists the fields of the two small behaviours for the scene description, under their own names.
 */
#include "slot_machine/utilities.h"

#include "platform/scene/describe.h"

namespace slot_machine {

void DelayDestroy::describe(Description<DelayDestroy> type) {
    DECLARE(type, delayTime);
}

void SetResolution::describe(Description<SetResolution> type) {
    DECLARE(type, width, height);
}

}  // namespace slot_machine
