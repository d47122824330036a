#pragma once

#include "platform/scene/behaviour.h"

namespace samples {

using namespace platform::vocabulary;

/// Picks one of 47 colours with a slider: around the wheel, then dark tones and greys.
class ColorSlider : public Behaviour {
public:
    static void describe(Description<ColorSlider> type);

    float Color_R = 1;
    float Color_G = 0;
    float Color_B = 0;
    /// A value that is no row of the table keeps the colour as it is.
    float ColorSelection = 0;

    void AdjustColor(float newColorSelection) { ColorSelection = newColorSelection; }

protected:
    /// The two sliders differ in the green of their orange.
    Color selected_color(float green_of_orange);
};

/// Paints its model's surface.
class MaterialColorSlider : public ColorSlider {
    void on_frame() override;
};

/// Sets its model's own glow.
class EmisionColorSlider : public ColorSlider {
    void on_frame() override;
};

enum class enColorchannels { all, red, blue, green };
constexpr std::string_view enumerators(enColorchannels) {
    return "all red blue green";
}

enum class enWaveFunctions { sinus, triangle, square, sawtooth, inverted_saw, noise };
constexpr std::string_view enumerators(enWaveFunctions) {
    return "sinus triangle square sawtooth inverted_saw noise";
}

/// The wave's height at a point of its period, from 0 up to 1.
float wave_height(enWaveFunctions wave, float point, platform::Random& random);

/// Drives its light with a wave.
class FlickeringLightsDimer : public Behaviour {
public:
    static void describe(Description<FlickeringLightsDimer> type);

    enColorchannels colorChannel = enColorchannels::all;
    enWaveFunctions waveFunction = enWaveFunctions::sinus;
    float offset = 0;
    float amplitude = 1;
    /// In seconds.
    float phase = 0;
    float frequency = 0.5f;
    bool affectsIntensity = true;

private:
    void on_start() override;
    void on_frame() override;
    float wave_value();

    Color first_color_;
    float first_intensity_ = 0;
};

/// An alarm light: it swells and ebbs while the alarm is on, and dies away when it is off.
class LightDimer : public Behaviour {
public:
    static void describe(Description<LightDimer> type);

    float fadeSpeed = 2;
    float highIntensity = 2;
    float lowIntensity = 0.5f;
    float changeMargin = 0.2f;
    bool alarmOn = false;
    float targetIntensity = 0;

private:
    void on_create() override;
    void on_frame() override;
};

/// Hands a tint to the first light on or below its object.
class Colorizer : public Behaviour {
public:
    static void describe(Description<Colorizer> type);

    Color TintColor;
    bool UseInstanceWhenNotEditorMode = true;
    Color oldColor{0, 0, 0, 0};

private:
    void on_frame() override;
};

}  // namespace samples
