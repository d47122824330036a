#pragma once

#include <fmt/core.h>

#include <cstdio>

namespace platform {

/// Standard error as the program found it. A search for a device that shuts standard error while
/// drivers complain (`search_quietly`) goes on beside the game, and does not shut this.
std::FILE* log_stream();

/// Writes a line to standard error. A log that cannot be written, as on a full disk, is no failure.
template <class... Arguments>
void log_line(fmt::format_string<Arguments...> line, Arguments&&... arguments) {
    const std::string text = fmt::format(line, std::forward<Arguments>(arguments)...) + '\n';
    std::fputs(text.c_str(), log_stream());
}

}  // namespace platform
