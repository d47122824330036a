/*
 * Checks the recipe reader by the notes and errors it gives, the mixer by the samples of one loop,
 * and the shipped sounds by the peaks of their WAV files. The recipes under test are written in
 * place; only the last test reads shipped data.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>

#include "bake/sounds/mixer.h"
#include "platform/audio/wav.h"
#include "platform/failure.h"
#include "platform/resources/resources.h"

namespace bake {
namespace {

TEST(SoundRecipe, BarsHoldsRestsAndChordsBecomeTimedNotes) {
    const Recipe recipe = read_recipe(
        "tempo 120\n"
        "play sine bar=2 transpose=12 | A3 - . Bb3+F#4  # a comment\n"
        "| - A4\n",
        "tune");
    // A bar lasts 2 s here and the tune starts in the second. Its four cells take 0.5 s each, so
    // A3 with its hold lasts 1 s. The next bar has two cells of 1 s, so the chord's 0.5 s grows to
    // 1.5 s. The transposition lifts A3 from 220 to 440 Hz.
    const std::array<double, 3> expected[] = {
        {440, 2, 1}, {466.16, 3.5, 1.5}, {739.99, 3.5, 1.5}, {880, 5, 1}};
    ASSERT_EQ(recipe.notes.size(), std::size(expected));
    for (std::size_t index = 0; const Note& note : recipe.notes) {
        const std::array<double, 3> found{note.voice.pitch, note.start, note.length};
        EXPECT_THAT(found, testing::Pointwise(testing::DoubleNear(0.01), expected[index++]));
    }
}

TEST(SoundRecipe, AFaultNamesItsLine) {
    for (const std::string line : {"play kazoo", "play sine speed=2", "play sine gain=loud",
                                   "play sine : H4", "play sine | x x x x x", "sing"}) {
        EXPECT_THAT([&] { read_recipe("# first\n" + line, "tune"); },
                    testing::ThrowsMessage<platform::Failure>(testing::StartsWith("tune:2: ")))
            << line;
    }
}

TEST(SoundMixer, ANoteThatRingsPastALoopsEndCarriesOnInTuneAtItsBeginning) {
    const Samples loop =
        mix(read_recipe("tempo 240\nloop 1\nplay sine at=0.5 pitch=100.3 step=0.9 "
                        "sustain=1",
                        "tune"))[0];
    ASSERT_EQ(loop.size(), sample_rate);
    // At 100.3 Hz the wave is mid-cycle where the loop ends, so the two ends meet only if the tail
    // goes on in phase.
    EXPECT_NEAR(loop.front(), loop.back(), 0.005);
    int cycles = 0;
    for (int at = 1; at < sample_rate * 3 / 10; ++at) {
        // Counts upward zero crossings; 0.3 s at 100.3 Hz is 30.09 cycles.
        cycles += loop[at - 1] < 0 && loop[at] >= 0;
    }
    EXPECT_EQ(cycles, 30);
}

TEST(ShippedSounds, AreAudibleAndNeverClip) {
    const platform::Resources resources{platform::shipped_folders()};
    const std::vector<std::string> names = resources.list("sound", ".sound");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        if (name.starts_with('_')) {
            continue;
        }
        std::string bytes;
        platform::read_wav(resources.require("sound/" + name + ".wav"), &bytes);
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), bytes.size());
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_GT(highest, INT16_MAX / 20) << name;
        // Compared as int, because the negative of -32768 does not fit in 16 bits.
        EXPECT_LT(std::max<int>(highest, -lowest), INT16_MAX * 0.9) << name;
    }
}

}  // namespace
}  // namespace bake
