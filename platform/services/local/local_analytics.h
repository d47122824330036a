#pragma once

#include <filesystem>

#include "platform/services/analytics.h"

namespace platform {

class Clock;

/// Analytics as lines in a local log. Nothing leaves the machine.
class LocalAnalytics : public Analytics {
public:
    /// With an empty path no log is kept.
    LocalAnalytics(std::filesystem::path log, const Clock& clock)
        : log_(std::move(log)), clock_(clock) {}

    void send(std::string_view event, const Values& values) override;

    /// The last event, as "name key=value key=value".
    const std::string& last_event() const { return last_event_; }

private:
    std::filesystem::path log_;
    const Clock& clock_;
    std::string last_event_;
};

}  // namespace platform
