#pragma once

#include "samples/first_person/kit.h"

namespace platform {
class Light;
}  // namespace platform

namespace samples {

/// Makes the light on its object waver like a flame.
class Lightflicker : public KitBehaviour {
public:
    static void describe(Description<Lightflicker> type);

    float minFlickerIntensity = 0.5f;
    float maxFlickerIntensity = 2.5f;
    /// Its own row of the noise, so that no two lights waver together.
    float randomintensity = 0;
    Ref<platform::Light> mylight;

private:
    void on_start() override;
    void on_frame() override;
};

/// The glare of an explosion: the light on its object dies away.
class FadingLight : public Behaviour {
public:
    static void describe(Description<FadingLight> type);

    /// In intensity a second.
    float rate = 4;

private:
    void on_frame() override;
};

}  // namespace samples
