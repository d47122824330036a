/*
 * Renders one note into samples, with no state kept between calls, so the same note and seed give
 * the same sound. One or two oscillators produce the wave, which then passes the filters, the
 * envelope with the tremolo, the drive and the gain in that order. Pitch, wobble and cut-offs are
 * refreshed at intervals, while the envelope moves with every sample.
 */
#include "bake/sounds/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace bake {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float sample_seconds = 1.0f / sample_rate;
/// A decay falls by 60 decibels in its time: e to the power of minus this.
constexpr float decay_depth = 6.9f;
/// Pitch and cut-offs move slowly enough to be worked out once in this many samples.
constexpr std::size_t control_interval = 16;
constexpr float vibrato_onset_seconds = 0.3f;

/// Rounds off a wave's jump at phase 0, which would otherwise alias into a harsh ring.
float jump_correction(float phase, float step) {
    // Applies within one step on either side of the jump: it is near -1 just after and near 1 just
    // before, which brings both ends to the middle.
    if (phase < step) {
        return -(1 - phase / step) * (1 - phase / step);
    }
    if (phase > 1 - step) {
        return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    }
    return 0;
}

// -0.25 becomes 0.75, so modulation may push a phase either way.
float wrapped(float phase) {
    return phase - std::floor(phase);
}

// Keeps a reference to the voice, which must outlive it.
class Oscillator {
public:
    Oscillator(const Voice& voice, unsigned seed)
        : voice_(voice), noise_(static_cast<std::uint32_t>(seed * std::uint64_t{2654435761})) {}

    /// `step` is in cycles a sample, and `modulation` in radians.
    float next(float step, float modulation) {
        phase_ = wrapped(phase_ + step);
        float phase = phase_;
        if (modulation != 0) {
            modulator_ = wrapped(modulator_ + step * voice_.ratio);
            phase = wrapped(phase + modulation / (2 * pi) * std::sin(2 * pi * modulator_));
        }
        switch (voice_.wave) {
            case Wave::Sine:
                return std::sin(2 * pi * phase);
            case Wave::Triangle:
                // The shift by 0.75 starts the wave at 0 and rising, as the sine does.
                return 4 * std::abs(wrapped(phase + 0.75f) - 0.5f) - 1;
            case Wave::Square:
                // Jumps up at phase 0 and down at 0.5, hence one correction added and one, half a
                // cycle on, taken away.
                return (phase < 0.5f ? 1 : -1) + jump_correction(phase, step) -
                       jump_correction(wrapped(phase + 0.5f), step);
            case Wave::Saw:
                return 2 * phase - 1 - jump_correction(phase, step);
            case Wave::Noise:
                break;
        }
        return static_cast<float>(noise_()) / static_cast<float>(noise_.max()) * 2 - 1;
    }

private:
    const Voice& voice_;
    std::minstd_rand noise_;
    float phase_ = 0;
    float modulator_ = 0;
};

/// A two-pole state-variable filter, which stays stable while its cut-off moves.
class Filter {
public:
    explicit Filter(float resonance) : damping_(1 / resonance) {}

    void tune(float cutoff) {
        // The tangent grows without bound towards half the sample rate, so the cut-off is held at
        // 0.45 of it.
        slope_ = std::tan(pi * std::min(cutoff * sample_seconds, 0.45f));
        scale_ = 1 / (1 + slope_ * (slope_ + damping_));
    }

    struct Bands {
        float low;
        float high;
    };
    Bands next(float input) {
        const float high = (input - (damping_ + slope_) * band_state_ - low_state_) * scale_;
        const float band = slope_ * high + band_state_;
        const float low = slope_ * band + low_state_;
        // The outputs above need the old states, so these are updated last.
        band_state_ = slope_ * high + band;
        low_state_ = slope_ * band + low;
        return {low, high};
    }

private:
    float damping_;
    float slope_ = 0;
    float scale_ = 1;
    float band_state_ = 0;
    float low_state_ = 0;
};

}  // namespace

Samples synthesise(const Note& note, unsigned seed) {
    const Voice& voice = note.voice;
    // The key's length counts only with sustain. Otherwise attack and decay set it: the default
    // voice lasts 0.302 seconds plus a release of 0.08.
    const float held =
        voice.sustain > 0 ? static_cast<float>(note.length) : voice.attack + voice.decay;
    Samples samples(static_cast<std::size_t>((held + voice.release) * sample_rate));

    Oscillator first{voice, seed};
    Oscillator second{voice, ~seed};
    Filter lowpass{voice.resonance};
    Filter highpass{voice.resonance};
    // Detune is in cents between the two oscillators, half each way: 10 puts one 5 up and the
    // other 5 down.
    const float spread = std::exp2(voice.detune / 2400);
    const float decay_step = std::exp(-decay_depth * sample_seconds / voice.decay);
    float decayed = 1;
    float step = 0;
    float wobble = 0;

    for (std::size_t at = 0; at < samples.size(); ++at) {
        const float time = static_cast<float>(at) * sample_seconds;
        if (at % control_interval == 0) {
            // Falls from 1 towards 0, so a bend of 12 starts an octave high and is down to 4.4
            // semitones after `glide` seconds.
            const float unsettled = std::exp(-time / voice.glide);
            wobble = std::sin(2 * pi * voice.rate * time);
            const float vibrato = voice.vibrato * std::min(time / vibrato_onset_seconds, 1.0f);
            step = voice.pitch * sample_seconds *
                   std::exp2((voice.bend * unsettled + vibrato * wobble) / 12);
            const float opening = std::exp2(voice.sweep * unsettled);
            lowpass.tune(voice.lowpass * opening);
            highpass.tune(voice.highpass * opening);
        }
        if (time > voice.attack) {
            decayed *= decay_step;
        }
        // Sinks from 1 towards the sustain level: with a sustain of 0.5, a decay down to 0.1 gives
        // 0.55.
        const float level = std::lerp(decayed, 1.0f, voice.sustain);

        float sample = first.next(step * spread, voice.fm * level);
        if (voice.detune != 0) {
            sample = 0.6f * sample + 0.4f * second.next(step / spread, voice.fm * level);
        }
        sample = voice.lowpass > 0 ? lowpass.next(sample).low : sample;
        sample = voice.highpass > 0 ? highpass.next(sample).high : sample;

        const float rise = time < voice.attack ? time / voice.attack : 1;
        // Squared below, so halfway through the release a quarter is left.
        const float fall = time > held ? 1 - (time - held) / voice.release : 1;
        sample *= level * rise * fall * fall * (1 - voice.tremolo * (1 + wobble) / 2);
        if (voice.drive > 0) {
            // Bounds the sample to between -1 and 1. The gain comes after, so it changes the
            // volume and not the distortion.
            sample = std::tanh(sample * voice.drive);
        }
        samples[at] = sample * voice.gain;
    }
    return samples;
}

}  // namespace bake
