#include "platform/log.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

std::FILE* open_log_stream() {
    // Not handed on to programs that the game starts, which have standard error of their own.
    const int copy = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    std::FILE* stream = copy < 0 ? nullptr : fdopen(copy, "w");
    if (stream == nullptr) {
        if (copy >= 0) {
            close(copy);
        }
        return stderr;
    }
    std::setvbuf(stream, nullptr, _IONBF, 0);
    return stream;
}

// Made before `main`, and so before any search for a device can have shut standard error.
[[maybe_unused]] std::FILE* const made_at_start = log_stream();

}  // namespace

std::FILE* log_stream() {
    static std::FILE* const stream = open_log_stream();
    return stream;
}

}  // namespace platform
