#pragma once

#include <optional>

#include "platform/storage/date_time.h"

namespace platform {

/// The device's clock and calendar, or a simulated one that moves only when told to.
class Clock {
public:
    /// The device's clock.
    Clock() = default;
    /// A simulated clock.
    explicit Clock(DateTime start) : simulated_(start) {}

    DateTime now() const {
        return simulated_ ? *simulated_ : DateTime::local(std::chrono::system_clock::now());
    }

    /// Moves a simulated clock forward or back. The device's clock moves by itself.
    void advance(double seconds) {
        if (simulated_) {
            *simulated_ += ticks_from_seconds(seconds);
        }
    }

private:
    std::optional<DateTime> simulated_;
};

}  // namespace platform
