/*
 * Parses the text of a sound into timed notes. The text is first cut into statements, which the
 * reader then carries out in order, each changing the recipe or the length of a bar. The order
 * matters: a voice must be defined before it is used, and a tempo holds for the loops and plays
 * below it. A play line is turned into steps, each with its duration, and a struck step adds notes
 * that carry a copy of the voice. Failures are caught per statement and raised again with their
 * place in the text.
 */
#include "bake/sounds/recipe.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <sstream>

#include "platform/failure.h"
#include "platform/scene/value.h"

namespace bake {
namespace {

using platform::fail;
using Words = std::span<const std::string>;

constexpr int beats_a_bar = 4;
/// A bar is split evenly among its steps, and their number must divide this.
constexpr std::size_t finest_division = 48;
constexpr float soft_hit_gain = 0.45f;

/// Where and how fast a `play` line's notes follow one another.
struct Timing {
    float at = 0;
    // Counted from 1: with bars of 2 seconds, bar 3 starts at 4 seconds, and `at` is added to
    // that.
    float bar = 1;
    float step = 0.1f;
    float repeat = 1;
    float transpose = 0;
};

const std::map<std::string_view, float Timing::*> timing_settings{
    {"at", &Timing::at},
    {"bar", &Timing::bar},
    {"step", &Timing::step},
    {"repeat", &Timing::repeat},
    {"transpose", &Timing::transpose},
};

const std::map<std::string_view, float Voice::*> voice_settings{
    {"pitch", &Voice::pitch},     {"gain", &Voice::gain},           {"pan", &Voice::pan},
    {"attack", &Voice::attack},   {"decay", &Voice::decay},         {"sustain", &Voice::sustain},
    {"release", &Voice::release}, {"bend", &Voice::bend},           {"sweep", &Voice::sweep},
    {"glide", &Voice::glide},     {"lowpass", &Voice::lowpass},     {"highpass", &Voice::highpass},
    {"fm", &Voice::fm},           {"resonance", &Voice::resonance}, {"ratio", &Voice::ratio},
    {"detune", &Voice::detune},   {"drive", &Voice::drive},         {"vibrato", &Voice::vibrato},
    {"tremolo", &Voice::tremolo}, {"rate", &Voice::rate},           {"room", &Voice::room},
};

/// The frequency of a note such as "A4", "F#3" or "Bb5".
float frequency(std::string_view name) {
    // The position in the string is the number of semitones above C: E is 4, F is 5 and A is 9.
    const std::size_t letter = std::string_view{"C D EF G A B"}.find(name.substr(0, 1));
    const std::string_view sign = name.size() == 3 ? name.substr(1, 1) : "";
    if (name.size() < 2 || name.size() > 3 || letter == std::string_view::npos ||
        (!sign.empty() && sign != "#" && sign != "b")) {
        fail("\"{}\" is not a note", name);
    }
    const float octave = platform::parse_number(name.substr(name.size() - 1));
    // "F#3" is 5 - 9 + 1 = -3 semitones from the A of its octave, which lies one below A4: 440 *
    // 2^(-1 - 3/12) is about 185 hertz.
    const float above_a = static_cast<float>(letter) - 9 + (sign == "#") - (sign == "b");
    return 440 * std::exp2(octave - 4 + above_a / 12);
}

struct Statement {
    int line = 0;
    std::vector<std::string> words;
};

/// A line that opens with a bar line carries on the statement above it.
std::vector<Statement> statements_of(std::string_view text) {
    std::vector<Statement> statements;
    std::istringstream lines{std::string{text}};
    int line_number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++line_number;
        std::istringstream words{line};
        bool first = true;
        // A word that starts with # hides the rest of the line, while the # inside "F#3" does not.
        for (std::string word; words >> word && !word.starts_with('#'); first = false) {
            if (first && (word != "|" || statements.empty())) {
                // The number is that of the opening line, so a fault in a line that carries on is
                // reported there.
                statements.push_back({line_number});
            }
            statements.back().words.push_back(word);
        }
    }
    return statements;
}

// The word is a view into the statement, which has to outlive the steps.
struct Step {
    std::string_view word;
    double seconds = 0;
};

/// Carries out a recipe's statements one by one.
class Reader {
public:
    explicit Reader(Recipe& recipe) : recipe_(recipe) {}

    void read(Words words) {
        const std::string& keyword = words[0];
        // A tempo of 0 or less is turned down here and ends in the failure below.
        if (keyword == "tempo" && words.size() == 2 && platform::parse_number(words[1]) > 0) {
            bar_seconds_ = beats_a_bar * 60.0 / platform::parse_number(words[1]);
        } else if (keyword == "loop" && words.size() == 2) {
            recipe_.loop_length = platform::parse_number(words[1]) * bar_seconds_;
        } else if (keyword == "loudness" && words.size() == 2) {
            recipe_.loudness = platform::parse_number(words[1]);
        } else if (keyword == "voice" && words.size() >= 3) {
            Voice voice = voice_named(words[2]);
            for (const std::string& setting : words.subspan(3)) {
                // Without a timing, names such as "at" are refused, as a voice has no place in
                // time.
                apply(setting, voice, nullptr);
            }
            recipe_.voices[words[1]] = voice;
        } else if (keyword == "play" && words.size() >= 2) {
            play(voice_named(words[1]), words.subspan(2));
        } else {
            fail("expected tempo BEATS, loop BARS, loudness DB, voice NAME BASE or play VOICE");
        }
    }

private:
    Voice voice_named(const std::string& name) const {
        if (!recipe_.voices.contains(name)) {
            fail("there is no voice \"{}\"", name);
        }
        return recipe_.voices.at(name);
    }

    static void apply(std::string_view setting, Voice& voice, Timing* timing) {
        const std::string_view name = setting.substr(0, setting.find('='));
        const std::string_view value = setting.substr(setting.find('=') + 1);
        if (voice_settings.contains(name)) {
            voice.*voice_settings.at(name) = platform::parse_number(value);
        } else if (timing && timing_settings.contains(name)) {
            timing->*timing_settings.at(name) = platform::parse_number(value);
        } else {
            fail("there is no setting \"{}\"", name);
        }
    }

    // Expects the words to begin with a bar line. Steps share their bar evenly, so 8 in a bar of 2
    // seconds last 0.25 each.
    std::vector<Step> steps_in_bars(Words words) const {
        std::vector<Step> steps;
        Words bar;
        while (!words.empty()) {
            const auto bar_line = std::find(words.begin() + 1, words.end(), "|");
            const Words written{words.begin() + 1, bar_line};
            words = {bar_line, words.end()};
            // A lone % repeats the bar before it, which may itself be a repeat. With none before
            // it the bar is empty and fails, as does a bar line with nothing after it.
            bar = written.size() == 1 && written[0] == "%" ? bar : written;
            if (bar.empty() || finest_division % bar.size() != 0) {
                fail("a bar cannot be split into {} steps", bar.size());
            }
            for (const std::string& word : bar) {
                steps.push_back({word, bar_seconds_ / static_cast<double>(bar.size())});
            }
        }
        return steps;
    }

    void play(Voice voice, Words words) {
        Timing timing;
        for (; !words.empty() && words[0] != ":" && words[0] != "|"; words = words.subspan(1)) {
            apply(words[0], voice, &timing);
        }
        std::vector<Step> steps;
        if (words.empty()) {
            // Neither a pattern nor bars: one hit at the voice's own pitch.
            steps.push_back({"x", timing.step});
        } else if (words[0] == "|") {
            steps = steps_in_bars(words);
        } else {
            for (const std::string& word : words.subspan(1)) {
                steps.push_back({word, timing.step});
            }
        }

        double time = timing.at + (timing.bar - 1) * bar_seconds_;
        if (time < 0) {
            fail("a sound cannot start before its beginning");
        }
        // Starts past the notes of earlier plays, so a leading - lengthens none of them.
        std::size_t first_held = recipe_.notes.size();
        // A fraction counts as a further full round: 2.5 plays 3.
        for (int round = 0; round < timing.repeat; ++round) {
            for (const auto& [word, seconds] : steps) {
                // "A4 - ." with steps of 0.1 gives one note of 0.2. After a rest there is nothing
                // to hold, so - only lets time pass. A held note carries over into the next round.
                if (word != "-") {
                    first_held = recipe_.notes.size();
                    strike(word, voice, time, timing.transpose);
                }
                for (Note& note : std::span{recipe_.notes}.subspan(first_held)) {
                    note.length += seconds;
                }
                time += seconds;
            }
        }
    }

    // Adds one note for each name between plus signs, with length 0: play then adds the time of
    // each step to the whole chord.
    void strike(std::string_view word, Voice voice, double time, float transpose) {
        if (word == ".") {
            return;
        }
        std::istringstream chord{std::string{word}};
        for (std::string name; std::getline(chord, name, '+');) {
            Voice& played = recipe_.notes.emplace_back(Note{voice, time}).voice;
            if (name == "o") {
                played.gain *= soft_hit_gain;
            } else if (name != "x") {
                played.pitch = frequency(name);
            }
            // 12 doubles the pitch. Hits with x and o move too.
            played.pitch *= std::exp2(transpose / 12);
        }
    }

    Recipe& recipe_;
    // A bar at 120 beats a minute, 4 * 60 / 120, until a tempo is read.
    double bar_seconds_ = 2;
};

}  // namespace

// `shared` comes by value and is filled and returned, so notes and levels it already holds are
// kept as well as its voices.
Recipe read_recipe(std::string_view text, std::string_view address, Recipe shared) {
    Reader reader{shared};
    for (const Statement& statement : statements_of(text)) {
        try {
            reader.read(statement.words);
        } catch (const platform::Failure& failure) {
            fail("{}:{}: {}", address, statement.line, failure.what());
        }
    }
    return shared;
}

}  // namespace bake
