#pragma once

#include "slot_machine/vocabulary.h"

namespace slot_machine {

/// Destroys its object some seconds after it has started.
class DelayDestroy : public Behaviour {
public:
    static void describe(Description<DelayDestroy> type);

    float delayTime = 2;

private:
    void on_start() override { object().destroy(delayTime); }
};

/// Notes a screen size, which is not applied since the canvas fits any window, and removes itself.
class SetResolution : public Behaviour {
public:
    static void describe(Description<SetResolution> type);

    int width = 480;
    int height = 800;

private:
    void on_start() override { remove(); }
};

}  // namespace slot_machine
