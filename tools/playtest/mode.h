#pragma once

#include <string>
#include <vector>

#include "platform/failure.h"
#include "playtest/driver.h"

namespace playtest {

/// A way in which the tool plays by itself. One file in `modes/` adds one:
///
///     const Mode tour{"--tour", "DIR", "Writes a picture of every screen", take_tour};
///
/// `play` reports a fault or a dead end by throwing, which makes the tool exit non-zero.
struct Mode {
    using Play = void (*)(const Options& options, const std::string& argument);

    /// `argument` names what the flag takes, and is empty when it takes nothing.
    Mode(const char* flag, const char* argument, const char* help, Play play)
        : flag(flag), argument(argument), help(help), play(play) {
        all().push_back(this);
    }

    static std::vector<const Mode*>& all() {
        static std::vector<const Mode*> modes;
        return modes;
    }

    std::string flag;
    std::string argument;
    std::string help;
    Play play;
};

/// The argument of a mode that takes a count.
inline std::int64_t count_in(const std::string& argument) {
    const std::int64_t count = platform::parse_whole_number(argument);
    if (count < 1) {
        platform::fail("expected a count of at least 1, found {}", count);
    }
    return count;
}

}  // namespace playtest
