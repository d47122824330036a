#pragma once

#include "samples/first_person/kit.h"

namespace platform {
class Solid;
}  // namespace platform

namespace samples {

/// A sliding door that the player opens and closes with "Action" while standing in its volume.
class door1 : public KitBehaviour {
public:
    static void describe(Description<door1> type);

    /// The moving part.
    Ref<Object> door;
    float speed = 2;
    /// From the closed position to the open one.
    Vec3 moveposition{0};
    Vec3 startposition{0};
    bool opendoor = false;
    bool closedoor = true;
    /// Whether the last thing in the volume was the player. The door moves only then.
    bool enable = false;
    bool ismoving = false;
    bool prevmoving = false;

    /// For the rumble, and for the knocks at its start and end.
    Ref<platform::AudioSource> myAudioSource;
    Ref<platform::AudioSource> myAudioSource2;
    platform::Sound openSound;
    platform::Sound startsound;
    platform::Sound stopsound;

    void OnTriggerStay(Ref<platform::Solid> visitor);
    Routine checkmoved();

private:
    void on_start() override;
    void on_frame() override;

    void play_sounds();
};

}  // namespace samples
