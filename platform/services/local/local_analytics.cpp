/*
 * Turns each event into one line of text, kept in memory for last_event and, where a log path is
 * set, appended with the time in front.
 */
#include "platform/services/local/local_analytics.h"

#include <fmt/core.h>

#include <fstream>

#include "platform/services/clock.h"

namespace platform {

void LocalAnalytics::send(std::string_view event, const Values& values) {
    last_event_ = event;
    for (const auto& [name, value] : values) {
        // An event "start" with level 3 becomes "start level=3".
        last_event_ += fmt::format(" {}={}", name, value);
    }
    if (!log_.empty()) {
        std::ofstream{log_, std::ios::app} << clock_.now().iso() << ' ' << last_event_ << '\n';
    }
}

}  // namespace platform
