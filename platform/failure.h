#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace platform {

/// Ends one frame call, handler or routine. The engine logs it and the game goes on.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws a `Failure` with a formatted cause.
template <class... Arguments>
[[noreturn]] void fail(fmt::format_string<Arguments...> cause, Arguments&&... arguments) {
    throw Failure(fmt::format(cause, std::forward<Arguments>(arguments)...));
}

}  // namespace platform
