/*
 * Drives the colours of models and the colour and brightness of lights, frame by frame. Two
 * sliders share one table lookup and differ in the model property they write. The flickering light
 * scales its starting state by a wave over engine time, the alarm light swings between two
 * intensities, and Colorizer hands on a tint when it changes.
 */
#include "samples/effects/colours_and_lights.h"

#include <cmath>
#include <numbers>

#include "platform/render/light.h"
#include "platform/render/model.h"
#include "platform/scene/describe.h"

namespace samples {

using platform::Light;

namespace {

// clang-format off
constexpr std::array<Color, 47> slider_colors{{
    {1, 0, 0}, {1, .2f, 0}, {1, .4f, 0}, {1, .6f, 0}, {1, .8f, 0},
    {1, 1, 0}, {.8f, 1, 0}, {.6f, 1, 0}, {.4f, 1, 0}, {.2f, 1, 0},
    {0, 1, 0}, {0, 1, .2f}, {0, 1, .4f}, {0, 1, .6f}, {0, 1, .8f},
    {0, 1, 1}, {0, .8f, 1}, {0, .6f, 1}, {0, .4f, 1}, {0, .2f, 1},
    {0, 0, 1}, {.2f, 0, 1}, {.4f, 0, 1}, {.6f, 0, 1}, {.8f, 0, 1},
    {1, 0, 1}, {1, 0, .8f}, {1, 0, .6f}, {1, 0, .4f}, {1, 0, .2f},
    {1, 0, 0}, {.8f, 0, 0}, {.6f, 0, 0}, {.4f, 0, 0}, {.2f, 0, 0}, {0, 0, 0},
    {.4f, .2f, .2f}, {.2f, .4f, .2f}, {.2f, .2f, .4f}, {.4f, .2f, .4f}, {.4f, .4f, .2f}, {.2f, .4f, .4f},
    {.2f, .2f, .2f}, {.4f, .4f, .4f}, {.6f, .6f, .6f}, {.8f, .8f, .8f}, {1, 1, 1},
}};
// clang-format on
constexpr float orange_row = 3;

}  // namespace

void ColorSlider::describe(Description<ColorSlider> type) {
    DECLARE(type, Color_R, Color_G, Color_B, ColorSelection, AdjustColor);
}

// Only whole values from 0 to 46 pick a row. Others, such as 2.5 or -1, leave the three channels
// as they are, so a colour set by hand stays in force. The range is checked before the cast,
// because casting a negative float to an unsigned type is undefined.
Color ColorSlider::selected_color(float green_of_orange) {
    const float row = ColorSelection;
    if (row >= 0 && row < slider_colors.size() && row == std::floor(row)) {
        const Color color = slider_colors[static_cast<std::size_t>(row)];
        Color_R = color.r;
        // Row 3 takes its green from the caller, as the two sliders want different oranges.
        Color_G = row == orange_row ? green_of_orange : color.g;
        Color_B = color.b;
    }
    return {Color_R, Color_G, Color_B};
}

void MaterialColorSlider::on_frame() {
    object().get<platform::Model>().color = selected_color(0.6784314f);
}

void EmisionColorSlider::on_frame() {
    object().get<platform::Model>().emission = selected_color(0.6f);
}

// Expects a point from 0 up to 1. The triangle climbs from -1 at 0 to 1 at 0.5 and falls back,
// while both saws stay between 0 and 1. Noise ignores the point and uses the last line.
float wave_height(enWaveFunctions wave, float point, platform::Random& random) {
    switch (wave) {
        case enWaveFunctions::sinus:
            return std::sin(2 * std::numbers::pi_v<float> * point);
        case enWaveFunctions::triangle:
            return point < 0.5f ? 4 * point - 1 : 3 - 4 * point;
        case enWaveFunctions::square:
            return point < 0.5f ? 1 : -1;
        case enWaveFunctions::sawtooth:
            return point;
        case enWaveFunctions::inverted_saw:
            return 1 - point;
        case enWaveFunctions::noise:
            break;
    }
    return 1 - 2 * random.unit();
}

void FlickeringLightsDimer::describe(Description<FlickeringLightsDimer> type) {
    DECLARE(type, colorChannel, waveFunction, offset, amplitude, phase, frequency,
            affectsIntensity);
}

// The starting state is kept because scaling the current values each frame would compound.
void FlickeringLightsDimer::on_start() {
    first_color_ = object().get<Light>().color;
    first_intensity_ = object().get<Light>().intensity;
}

float FlickeringLightsDimer::wave_value() {
    // At time 2.5 with phase 0 and frequency 0.5 the product is 1.25, so the point is 0.25.
    const auto point = static_cast<float>(glm::fract((engine().time() + phase) * frequency));
    return wave_height(waveFunction, point, engine().looks_random()) * amplitude + offset;
}

void FlickeringLightsDimer::on_frame() {
    Light& light = object().get<Light>();
    if (affectsIntensity) {
        light.intensity = first_intensity_ * wave_value();
    }
    // Evaluated afresh, so with noise the colour and the intensity get separate draws.
    const float wave = wave_value();
    const Color waved = first_color_ * Color{wave, wave, wave, wave};
    switch (colorChannel) {
        case enColorchannels::all:
            light.color = waved;
            break;
        case enColorchannels::red:
            light.color.r = waved.r;
            break;
        case enColorchannels::green:
            light.color.g = waved.g;
            break;
        case enColorchannels::blue:
            light.color.b = waved.b;
            break;
    }
}

void LightDimer::describe(Description<LightDimer> type) {
    DECLARE(type, fadeSpeed, highIntensity, lowIntensity, changeMargin, alarmOn, targetIntensity);
}

void LightDimer::on_create() {
    object().get<Light>().intensity = 0;
    targetIntensity = highIntensity;
}

void LightDimer::on_frame() {
    float& intensity = object().get<Light>().intensity;
    // The share of the remaining distance covered in this frame: speed 2 over 0.1 s gives 0.2. The
    // clamp keeps a long frame from overshooting the target.
    const float share = glm::clamp(fadeSpeed * frame_time(), 0.0f, 1.0f);
    intensity = glm::mix(intensity, alarmOn ? targetIntensity : 0, share);
    // Each step covers just a share of what is left, so the target is approached rather than hit,
    // and the margin decides when to turn round.
    if (alarmOn && std::abs(targetIntensity - intensity) < changeMargin) {
        targetIntensity = targetIntensity == highIntensity ? lowIntensity : highIntensity;
    }
}

void Colorizer::describe(Description<Colorizer> type) {
    DECLARE(type, TintColor, UseInstanceWhenNotEditorMode, oldColor);
}

void Colorizer::on_frame() {
    // Stores the new tint while comparing the old one, so an unchanged tint costs no search for a
    // light.
    if (std::exchange(oldColor, TintColor) == TintColor) {
        return;
    }
    if (Light* light = object().find_downward<Light>()) {
        light->color = TintColor;
    }
}

}  // namespace samples
