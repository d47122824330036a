#pragma once

#include "samples/first_person/kit.h"

namespace platform {
class Solid;
}  // namespace platform

namespace samples {

/// A trigger volume in front of a ladder. The climber hangs on the object's y axis and faces along
/// its z axis.
class Ladder : public KitBehaviour {
public:
    static void describe(Description<Ladder> type);

    void OnTriggerStay(Ref<platform::Solid> visitor);
    void OnTriggerExit(Ref<platform::Solid> visitor);
};

}  // namespace samples
