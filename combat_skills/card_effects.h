#pragma once

// What the cards' attack effects need besides particles.

#include "combat_skills/forward.h"
#include "platform/audio/sound.h"

namespace combat_skills {

/// Each time its object is shown, turns its top towards a sibling and flies there.
class BulletFlight : public Behaviour {
public:
    static void describe(Description<BulletFlight> type);

    Ref<Object> aim;
    /// Seconds.
    float time = 0;

private:
    void on_enable() override;
};

/// Plays a sound some seconds after its object appears, when the blow lands.
class EffectSound : public Behaviour {
public:
    static void describe(Description<EffectSound> type);

    platform::Sound sound;
    float delay = 0;

private:
    void on_enable() override { start(play()); }
    Routine play();
};

}  // namespace combat_skills
