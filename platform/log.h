#pragma once

#include <fmt/core.h>

#include <cstdio>

namespace platform {

/// Writes a line to standard error. A log that cannot be written, as on a full disk, is no failure.
template <class... Arguments>
void log_line(fmt::format_string<Arguments...> line, Arguments&&... arguments) {
    const std::string text = fmt::format(line, std::forward<Arguments>(arguments)...) + '\n';
    std::fputs(text.c_str(), stderr);
}

}  // namespace platform
