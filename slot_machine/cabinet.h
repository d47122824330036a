#pragma once

#include "slot_machine/vocabulary.h"

namespace slot_machine {

class SlotMachine;

/// Keeps the lights and sounds around a machine in step with it. It has no say in the play.
class Cabinet : public Behaviour {
public:
    static void describe(Description<Cabinet> type);

    Ref<SlotMachine> machine;
    /// Shown while the spin button would spin.
    Ref<Object> spin_light;
    Ref<Object> auto_light;
    /// Shown while the reels roll.
    Ref<Object> whirr;
    /// Gives way to the banners of a big win and of free spins.
    Ref<Object> logo;

private:
    void on_late_frame() override;
};

}  // namespace slot_machine
