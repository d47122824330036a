/*
 * Turns a command line into one session of play. `run` registers the flags, parses them into a
 * single `Options`, and then either hands that to a self-playing mode or lets `converse` feed
 * command lines to one `Driver`. Nothing is played before parsing has succeeded, because the modes
 * and the driver read the options that the flags fill in.
 */
#include <CLI/CLI.hpp>

#include <array>
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "platform/failure.h"
#include "playtest/mode.h"

namespace {

using namespace playtest;

constexpr int longest_window_side = 8192;

// The order matters: when several mode flags are given, the first one in this list plays and the
// others are ignored. A mode missing here has no flag at all.
constexpr std::array modes{&tour::with_pictures,
                           &tour::without_pictures,
                           &campaign::sensible,
                           &campaign::charted,
                           &campaign::careless,
                           &monkey,
                           &kills};

// The flags keep references to the fields of `options`, so it must outlive the parse. A flag that
// is not given leaves its field at the default.
void add_flags(CLI::App& flags, Options& options) {
    const auto set_clock = [&](const std::string& text) {
        const auto time = platform::DateTime::parse_iso(text);
        // Throwing CLI11's own error makes a malformed time fail the parse like any other bad
        // argument.
        if (!time) {
            throw CLI::ValidationError{"--clock", "expected a time like 2027-01-04T12:00:00"};
        }
        options.clock = *time;
    };
    const auto set_window = [&](std::pair<int, int> size) {
        options.window = {size.first, size.second};
    };
    flags
        .add_option("--save", options.save_folder, "The save's folder; a throw-away one if not set")
        ->type_name("DIR");
    flags.add_option("--seed", options.seed, "Seeds the random numbers");
    flags.add_option_function<std::string>("--clock", set_clock, "Where the device's clock starts");
    flags.add_option("--fps", options.fps, "Frames a second")->check(CLI::Range(1, 1000));
    flags.add_option("--language", options.language, "The device's language, in English");
    flags.add_flag("--developer", options.developer, "Offers the developer's buttons");
    // "1280x720" is split at the `x` into the pair, and the range holds for each side by itself,
    // so both must lie between 1 and 8192.
    flags.add_option_function<std::pair<int, int>>("--window", set_window, "The screen's size")
        ->delimiter('x')
        ->type_name("WxH")
        ->check(CLI::Range(1, longest_window_side));
    flags.add_option("--data", options.overlays, "Files that hide their namesakes in the game's")
        ->check(CLI::ExistingDirectory);
}

// One driver serves all lines, so each command acts on what the earlier ones left behind. Blank
// lines and those starting with `#` get no answer. The flush lets a program at the other end of a
// pipe read each answer before it sends the next command.
void converse(const Options& options, std::istream& commands) {
    Driver game{options};
    for (std::string line; std::getline(commands, line);) {
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first != std::string::npos && line[first] != '#') {
            std::cout << game.execute(line) << '\n' << std::flush;
        }
    }
}

void run(CLI::App& flags, int count, char** arguments) {
    flags.description("Plays Prismbound with no window, a command a line.");
    Options options;
    add_flags(flags, options);
    std::string script;
    flags.add_option("--script", script, "Reads the commands from a file")
        ->check(CLI::ExistingFile);
    for (const Mode* mode : modes) {
        if (mode->argument.empty()) {
            flags.add_flag(mode->flag)->description(mode->help);
        } else {
            flags.add_option(mode->flag)
                ->description(mode->help)
                ->type_name(std::string{mode->argument});
        }
    }

    flags.parse(count, arguments);
    for (const Mode* mode : modes) {
        if (flags.count(mode->flag) > 0) {
            return mode->play(options, flags[mode->flag]->as<std::string>());
        }
    }
    // Without a script the path is empty and this stream fails to open, which does not matter
    // because `std::cin` is read instead.
    std::ifstream file{script};
    converse(options, script.empty() ? std::cin : file);
}

}  // namespace

int main(int count, char** arguments) {
    return app::run_program("playtest", [&](CLI::App& flags) { run(flags, count, arguments); });
}
