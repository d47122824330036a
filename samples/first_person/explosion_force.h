#pragma once

#include "samples/first_person/kit.h"

namespace samples {

/// An explosion. When it is created it pushes everything within its radius and damages it in full.
class explosionForce : public KitBehaviour {
public:
    static void describe(Description<explosionForce> type);

    float radius = 5;
    float power = 200;
    /// How long its object lasts.
    float waitTime = 5;
    float damage = 150;
    std::vector<platform::Sound> explodeSounds;
    Ref<platform::AudioSource> myaudio;

private:
    void on_create() override;
};

}  // namespace samples
