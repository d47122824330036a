/*
 * Tests starting the program from its arguments and entering scenes. `play` runs the real flag
 * parsing and scene entry while catching standard error, so each case can compare the exit status
 * and the complaint. The second test drives the boot scene directly and counts frames to see
 * whether any were played.
 */
#include "app/command_line.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

#include "app/scene_entry.h"
#include "platform/scene/engine.h"
#include "support/sandbox.h"

namespace app {
namespace {

using testing::HasSubstr;

struct Outcome {
    int status;
    std::string said;  // on standard error
};

/// Runs a program with the game's flag for its first scene, which it then enters.
Outcome play(platform::Engine& engine, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "game");
    // Taken only after "game" is in place, since inserting into the vector moves the strings and
    // would leave earlier pointers dangling.
    std::vector<char*> pointers;
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    std::ostringstream said;
    // The old buffer is kept and put back before `said` is destroyed, as `std::cerr` would
    // otherwise write into a dead stream.
    std::streambuf* const usual = std::cerr.rdbuf(said.rdbuf());
    const int status = run_program("game", [&](CLI::App& flags) {
        std::string scene = "Menu";
        flags.add_option("--scene", scene);
        flags.parse(static_cast<int>(pointers.size()), pointers.data());
        enter_scene(engine, scene, 1.0f / 60);
    });
    std::cerr.rdbuf(usual);
    return {status, said.str()};
}

TEST(CommandLine, EachMistakeIsToldInOneLineWithoutACrash) {
    test::Sandbox sandbox{""};
    // Mistakes in the flags themselves give 2, a scene that cannot be entered gives 1, and success
    // gives 0.
    const std::tuple<std::vector<std::string>, int, const char*> cases[] = {
        {{"--bogus"}, 2, "game: The following argument was not expected: --bogus (see --help)"},
        {{"--scene"}, 2, "--scene"},
        {{"--scene", "Nowhere"}, 1, "game: missing resource \"scenes/Nowhere.xml\""},
        {{"--scene", "../Title"}, 1, "may not leave the data folders"},
        {{"--scene", "Menu"}, 0, ""},
    };
    for (const auto& [arguments, status, complaint] : cases) {
        const Outcome outcome = play(sandbox.engine(), arguments);
        EXPECT_EQ(outcome.status, status) << arguments.back();
        EXPECT_THAT(outcome.said, HasSubstr(complaint)) << arguments.back();
        EXPECT_EQ(std::ranges::count(outcome.said, '\n'), status == 0 ? 0 : 1) << outcome.said;
    }
    EXPECT_EQ(sandbox.engine().scene_name(), "Menu");
}

// The launch plays the boot scene while the window opens, and takes over the title loaded.
TEST(SceneEntry, TheBootScenePlaysWhileAskedUntilTheTitleHasLoaded) {
    test::Sandbox waited{""};
    platform::Engine& engine = waited.engine();
    enter_scene(engine, "Boot", 1.0f / 60);
    const std::uint64_t entered = engine.frame_count();
    // With nothing asking for the boot scene, not a single frame passes.
    play_boot_while(engine, [] { return false; });
    EXPECT_EQ(engine.frame_count(), entered);

    // The condition never turns false, so it is the arrival of the title that ends the loop.
    play_boot_while(engine, [] { return true; });
    EXPECT_EQ(engine.scene_name(), "Title");
    enter_scene(engine, "Menu", 1.0f / 60);
    const std::uint64_t in_menu = engine.frame_count();
    play_boot_while(engine, [] { return true; });
    EXPECT_EQ(engine.frame_count(), in_menu) << "another scene is left alone";
}

}  // namespace
}  // namespace app
