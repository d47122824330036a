/*
 * Drives the intensity of a light frame by frame, either wavering between two limits by smooth
 * noise over the scene time or falling steadily to darkness.
 */
#include "samples/first_person/light_flicker.h"

#include "platform/approach.h"
#include "platform/noise.h"
#include "platform/render/light.h"
#include "platform/scene/describe.h"

namespace samples {

using namespace platform;

void Lightflicker::describe(Description<Lightflicker> type) {
    DECLARE(type, minFlickerIntensity, maxFlickerIntensity, randomintensity, mylight);
}

void Lightflicker::on_start() {
    constexpr float noise_rows = 6;
    randomintensity = random().range(0.0f, noise_rows);
}

void Lightflicker::on_frame() {
    mylight = object().get<Light>();
    // The noise is the share of the way from the lower limit to the upper one.
    mylight->intensity = approach(minFlickerIntensity, maxFlickerIntensity,
                                  perlin_noise(randomintensity, scene_time()));
}

void FadingLight::describe(Description<FadingLight> type) {
    DECLARE(type, rate);
}

void FadingLight::on_frame() {
    Light& light = object().get<Light>();
    // Stops at zero so that the intensity never turns negative; at a rate of 4, an intensity of 2
    // is gone after half a second.
    light.intensity = std::max(light.intensity - rate * frame_time(), 0.0f);
}

}  // namespace samples
