#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// What a note sounds like. Times are in seconds and frequencies in hertz; docs/sound.md explains
/// each setting.
struct Voice {
    Wave wave = Wave::Sine;
    float pitch = 440;
    float gain = 1;
    float pan = 0;

    float attack = 0.002f;
    float decay = 0.3f;
    float sustain = 0;
    float release = 0.08f;

    float bend = 0;
    float sweep = 0;
    float glide = 0.05f;

    float lowpass = 0;
    float highpass = 0;
    float resonance = 0.7f;

    float fm = 0;
    float ratio = 2;
    float detune = 0;
    float drive = 0;
    float vibrato = 0;
    float tremolo = 0;
    float rate = 5.5f;
    float room = 0;
};

struct Note {
    Voice voice;
    double start = 0;
    /// How long the key is held. A voice without sustain rings out regardless.
    double length = 0;
};

/// A sound effect or a tune, as the notes to play.
struct Recipe {
    std::vector<Note> notes;
    /// In seconds; 0 for a sound that does not loop.
    double loop_length = 0;
    /// In decibels above the standard level.
    float loudness = 0;
    std::map<std::string, Voice> voices{
        {"sine", {Wave::Sine}}, {"triangle", {Wave::Triangle}}, {"square", {Wave::Square}},
        {"saw", {Wave::Saw}},   {"noise", {Wave::Noise}},
    };
};

/// Reads a recipe on top of `shared`, whose voices it may use. A fault names `address` and the
/// line.
Recipe read_recipe(std::string_view text, std::string_view address, Recipe shared = {});

}  // namespace bake
