#pragma once

#include <string>
#include <string_view>

#include "platform/failure.h"
#include "playtest/driver.h"

namespace playtest {

/// A way in which the tool plays by itself. Each is defined in `modes/` and listed in `main.cpp`.
struct Mode {
    const char* flag;
    /// Names what the flag takes, and is empty when it takes nothing.
    std::string_view argument;
    const char* help;
    /// Reports a fault or a dead end by throwing, which makes the tool exit non-zero.
    void (*play)(const Options& options, const std::string& argument);
};

extern const Mode monkey;
extern const Mode kills;

namespace tour {
extern const Mode with_pictures;
extern const Mode without_pictures;
}  // namespace tour

namespace campaign {
extern const Mode sensible;
extern const Mode charted;
extern const Mode careless;
}  // namespace campaign

/// The argument of a mode that takes a count.
inline std::int64_t count_in(const std::string& argument) {
    const std::int64_t count = platform::parse_whole_number(argument);
    if (count < 1) {
        platform::fail("expected a count of at least 1, found {}", count);
    }
    return count;
}

}  // namespace playtest
