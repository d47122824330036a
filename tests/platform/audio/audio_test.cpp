/*
 * Checks sound on two levels. Sources and one-shot sounds are followed on the game time of a
 * sandbox, by asking what is playing or how often it played. The way to a real device is checked
 * by letting OpenAL Soft write its output to a file and searching that file for sound. This runs
 * in child processes, whose exit code carries the answer: 0 for sound, 1 for silence, 2 for no
 * device.
 */
#include "platform/audio/audio.h"

#include <gmock/gmock.h>

#include <future>
#include <thread>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/failure.h"
#include "platform/resources/resources.h"
#include "support/sandbox.h"

namespace platform {
namespace {

TEST(AudioSource, PlaysOnGameTimeAndStopsWithItsObject) {
    test::Sandbox scene{R"(
        <Object name="Reels"><AudioSource clip="slots/spinning" play_on_start="true"/></Object>
        <Object name="Tune"><AudioSource clip="slots/spinning" loop="true"/></Object>)"};
    auto& reels = scene.get<AudioSource>("Reels");  // The clip lasts one second.
    auto& tune = scene.get<AudioSource>("Tune");
    EXPECT_FALSE(tune.is_playing());
    tune.play();

    scene.wait(0.5f);
    // Half the pitch uses up the clip at half the speed: 0.5 s + 0.9 s * 0.5 = 0.95 s is still
    // short of its one second, and 0.2 s more brings it to 1.05 s.
    reels.set_pitch(0.5f);
    scene.wait(0.9f);
    EXPECT_TRUE(reels.is_playing());
    scene.wait(0.2f);
    EXPECT_FALSE(reels.is_playing());
    EXPECT_TRUE(tune.is_playing());

    tune.hide();
    // Playing while hidden has no effect, not even a delayed one once the object shows again.
    tune.play();
    tune.show();
    EXPECT_FALSE(tune.is_playing());
}

TEST(Audio, ABurstOfOneSoundPlaysOnceAndAMissingSoundIsAFailure) {
    test::Sandbox scene{"", {{"templates/Bad.xml", R"(<Template><Object name="Bad">
        <AudioSource clip="ui/nothing"/></Object></Template>)"}}};
    const Sound coin{"reward/coin"};
    for (int burst = 0; burst < 2; ++burst) {
        play_sound(scene.engine(), coin);
        play_sound(scene.engine(), coin);
        scene.wait(0.1f);
    }
    // Four calls in two bursts: the two of a burst come with no time between them and count as
    // one.
    EXPECT_EQ(scene.engine().system<Audio>().times_played(coin), 2);
    EXPECT_THAT([&] { scene.engine().load_template("Bad"); },
                testing::ThrowsMessage<Failure>(testing::ContainsRegex("Bad.xml:2.*ui/nothing")));
}

/// Plays a tune through a real device whose output is a file; 0 when the file holds any sound. The
/// device is searched for by the engine, or, as at launch, on another thread.
[[noreturn]] void record(const test::TemporaryFolder& folder, float volume, bool handed_over) {
    const std::string recording = folder.path() / "out.wav";
    // Silence in float32 is all zero bytes, on which the search at the end of this function rests.
    folder.write("config", "drivers = wave\nsample-type = float32\n[wave]\nfile = " + recording);
    // The environment has to be set before a device is opened. ALSOFT_DRIVERS would take
    // precedence over the drivers named in the file, so it is removed.
    setenv("ALSOFT_CONF", (folder.path() / "config").c_str(), 1);
    unsetenv("ALSOFT_DRIVERS");
    {
        test::Sandbox scene{R"(<Object name="Tune"><AudioSource clip="music/slots"/></Object>)"};
        set_global_volume(scene.engine(), volume);
        Audio& audio = scene.engine().system<Audio>();
        if (handed_over) {
            // As at launch: the search goes on elsewhere, and the first sound waits for it.
            audio.expect_device(std::async(std::launch::async, &AudioDevice::open));
        } else if (!audio.open_device()) {
            std::_Exit(2);
        }
        scene.get<AudioSource>("Tune").play();
        // Asked after the sound in both cases, so that a missing device ends in 2 and is not taken
        // for silence.
        if (!audio.open_device()) {
            std::_Exit(2);
        }
        scene.engine().release_unused_assets();
        constexpr std::uintmax_t enough_bytes = 100'000;
        // The device writes in real time, so this waits on the file's growth and not on the scene.
        for (const auto before = std::filesystem::file_size(recording);
             std::filesystem::file_size(recording) < before + enough_bytes;) {
            std::this_thread::sleep_for(std::chrono::milliseconds{10});
        }
    }
    // The file's header is not zero and would pass for sound.
    constexpr std::size_t past_the_head = 100;
    const std::string bytes = ResourceFile{recording}.read();
    // The scene has ended with its block above, before the file is read. Finding nothing but zeros
    // gives true, which is exit code 1.
    std::_Exit(bytes.find_first_not_of('\0', past_the_head) == std::string::npos);
}

TEST(Audio, ReachesTheDeviceUnlessTheGlobalVolumeIsOff) {
    const test::TemporaryFolder folder;
    for (const bool handed_over : {false, true}) {
        EXPECT_EXIT(record(folder, 1, handed_over), testing::ExitedWithCode(0), "");
        EXPECT_EXIT(record(folder, 0, handed_over), testing::ExitedWithCode(1), "");
    }
}

}  // namespace
}  // namespace platform
