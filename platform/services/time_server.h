#pragma once

#include <chrono>
#include <optional>

#include "platform/storage/date_time.h"

namespace platform {

class Clock;
class Network;
class Settings;

/// Tells the time by the "Date" header of the HTTP server in the setting "time_server", which a
/// player cannot move. With no address set it gives the game's `Clock`.
class TimeServer {
public:
    TimeServer(const Settings& settings, const Network& network, const Clock& clock)
        : settings_(settings), network_(network), clock_(clock) {}

    /// The longest that asking may take.
    static constexpr std::chrono::milliseconds time_out{2000};

    /// The server's time in the device's zone, plus the time that asking took. Waits `time_out` at
    /// most, and gives nothing without a network or a usable answer.
    std::optional<DateTime> now() const;

private:
    const Settings& settings_;
    const Network& network_;
    const Clock& clock_;
};

}  // namespace platform
