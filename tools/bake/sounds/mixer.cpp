/*
 * Turns a recipe into finished samples and packs them as WAV bytes. mix adds each synthesised note
 * to the channels and, scaled by its room setting, to one shared send that feeds the hall. Each
 * channel then gets its own echoes and loses its rumble, and a loop is folded onto itself.
 * Levelling follows, as it has to measure the sound that will be heard. The quiet end of an effect
 * is trimmed last, since what counts as quiet depends on the final level.
 */
#include "bake/sounds/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/failure.h"

namespace bake {
namespace {

// Levels are in decibels below full scale. Tunes sit under the effects.
constexpr float effect_level = -17;
constexpr float tune_level = -24;
constexpr float peak_level = -3;
constexpr float silence_level = -62;

/// An effect is as loud as its loudest stretch of this many samples.
constexpr std::size_t loudness_window = sample_rate / 10;
constexpr float unheard_below_hertz = 120;
constexpr float rumble_below_hertz = 25;
constexpr std::size_t room_tail = std::size_t{sample_rate} * 3;

// -20 decibels give 0.1, and -3 give about 0.71.
float amplitude(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

void add(Samples& target, std::size_t start, const Samples& source, float gain) {
    target.resize(std::max(target.size(), start + source.size()));
    for (std::size_t at = 0; at < source.size(); ++at) {
        target[start + at] += source[at] * gain;
    }
}

Samples without_lows(Samples samples, float cutoff) {
    const float follow = 2 * std::numbers::pi_v<float> * cutoff / sample_rate;
    float low = 0;
    for (float& sample : samples) {
        // A one-pole filter follows the lows, and what it has followed is then taken away.
        low += follow * (sample - low);
        sample -= low;
    }
    return samples;
}

/// The echoes of a small hall: damped delays side by side, then smeared by all-pass delays.
/// Each side has delays of its own, which gives the hall its width.
Samples hall_echoes(Samples sent, std::size_t side) {
    constexpr float feedback = 0.8f;
    constexpr float brightness = 0.6f;
    constexpr float smear = 0.5f;
    const std::size_t offset = side * 29;

    sent.resize(sent.size() + room_tail);
    Samples echoes(sent.size());
    for (const std::size_t delay : {1123, 1259, 1367, 1481, 1583, 1709}) {
        Samples line(delay + offset);
        float damped = 0;
        for (std::size_t at = 0; at < sent.size(); ++at) {
            // Holds what was stored one line length ago, so it must be read before it is
            // overwritten below.
            float& stored = line[at % line.size()];
            echoes[at] += stored / 4;
            // Smooths what is fed back, so high tones die away sooner than low ones with each
            // round.
            damped += brightness * (stored - damped);
            stored = sent[at] + damped * feedback;
        }
    }
    for (const std::size_t delay : {541, 337, 223}) {
        Samples line(delay + offset);
        for (std::size_t at = 0; at < echoes.size(); ++at) {
            float& stored = line[at % line.size()];
            const float input = echoes[at] + stored * smear;
            echoes[at] = stored - input * smear;
            stored = input;
        }
    }
    return echoes;
}

Samples folded(const Samples& samples, std::size_t length) {
    Samples loop(length);
    for (std::size_t at = 0; at < samples.size(); ++at) {
        // With a length of 100, sample 250 is added at 50. The length must not be 0.
        loop[at % length] += samples[at];
    }
    return loop;
}

/// The root mean square of the loudest `window` samples, less the lows that are hardly heard.
float loudness(const Samples& samples, std::size_t window) {
    const Samples heard = without_lows(samples, unheard_below_hertz);
    double energy = 0;
    double most = 0;
    for (std::size_t at = 0; at < heard.size(); ++at) {
        energy += heard[at] * heard[at];
        // Drops the sample that leaves the window, so the energy covers the last `window` samples
        // without a second loop.
        energy -= at >= window ? heard[at - window] * heard[at - window] : 0;
        most = std::max(most, energy);
    }
    // Divides by the full window even for a shorter sound, which thus counts as quieter than its
    // own average.
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

void bring_to_level(Channels& channels, float level, std::size_t window) {
    float loudest = 0;
    float peak = 0;
    for (const Samples& samples : channels) {
        loudest = std::max(loudest, loudness(samples, window));
        for (const float sample : samples) {
            peak = std::max(peak, std::abs(sample));
        }
    }
    // A recipe without notes ends up here with 0, by which the gain below cannot divide.
    if (!std::isnormal(loudest)) {
        platform::fail("the recipe makes no sound");
    }
    // One gain for all channels keeps their balance. For level -17, a loudness of 0.05 asks for
    // 2.8, but a peak of 0.5 allows only 1.4, so the peak wins.
    const float gain = std::min(amplitude(level) / loudest, amplitude(peak_level) / peak);
    for (Samples& samples : channels) {
        for (float& sample : samples) {
            sample *= gain;
        }
    }
}

}  // namespace

Channels mix(const Recipe& recipe) {
    const auto loop_length =
        static_cast<std::size_t>(std::lround(recipe.loop_length * sample_rate));
    const bool loops = loop_length > 0;
    Channels channels(loops ? 2 : 1);
    Samples sent_to_hall;
    for (unsigned seed = 0; const Note& note : recipe.notes) {
        const Samples samples = synthesise(note, ++seed);
        const auto start = static_cast<std::size_t>(note.start * sample_rate);
        // An effect has one channel, so both lines add to it: the gains make 2 whatever the pan,
        // which is why the hall gets twice the share too.
        add(channels.front(), start, samples, 1 - note.voice.pan);
        add(channels.back(), start, samples, 1 + note.voice.pan);
        add(sent_to_hall, start, samples, note.voice.room * (loops ? 1 : 2));
    }
    for (std::size_t side = 0; Samples & samples : channels) {
        add(samples, 0, hall_echoes(sent_to_hall, side++), 1);
        samples = without_lows(std::move(samples), rumble_below_hertz);
        if (loops) {
            samples = folded(samples, loop_length);
        }
    }

    if (loops) {
        bring_to_level(channels, tune_level + recipe.loudness, loop_length);
    } else {
        bring_to_level(channels, effect_level + recipe.loudness, loudness_window);
        const float silence = amplitude(silence_level);
        while (channels[0].size() > 1 && std::abs(channels[0].back()) < silence) {
            channels[0].pop_back();
        }
    }
    return channels;
}

std::string wav_bytes(const Channels& channels) {
    std::string bytes;
    // Writes the lowest byte first, as WAV demands.
    const auto put = [&](std::size_t value, int size) {
        for (int byte = 0; byte < size; ++byte) {
            bytes += static_cast<char>(value >> (8 * byte));
        }
    };
    const std::size_t frame_size = 2 * channels.size();
    const std::size_t data_size = frame_size * channels[0].size();
    bytes += "RIFF";
    // What follows this field before the samples: 4 bytes of WAVE, 24 of format and 8 of data
    // header.
    put(36 + data_size, 4);
    bytes += "WAVEfmt ";
    put(16, 4);  // the size of the format
    put(1, 2);   // uncompressed
    put(channels.size(), 2);
    put(sample_rate, 4);
    put(sample_rate * frame_size, 4);
    put(frame_size, 2);
    put(16, 2);  // bits a sample
    bytes += "data";
    put(data_size, 4);
    for (std::size_t at = 0; at < channels[0].size(); ++at) {
        for (const Samples& samples : channels) {
            // A negative value wraps round, and its two lowest bytes are the two's complement:
            // -16384 gives 00 C0. Samples must lie within -1 and 1 to fit.
            put(static_cast<std::size_t>(std::lround(samples[at] * INT16_MAX)), 2);
        }
    }
    return bytes;
}

}  // namespace bake
