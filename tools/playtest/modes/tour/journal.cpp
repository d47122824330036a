/*
 * Numbers the stops, prints complaints as they come and sums them up at the end. begin_stop has to
 * come first, since both the picture's path and the printed complaints use the name it sets.
 */
#include "playtest/modes/tour/journal.h"

#include <ostream>

#include "platform/failure.h"

namespace playtest::tour {

Journal::Journal(std::filesystem::path pictures, std::ostream& out)
    : pictures_(std::move(pictures)), out_(out) {
    if (!pictures_.empty()) {
        std::filesystem::create_directories(pictures_);
    }
}

void Journal::begin_stop(std::string_view leg, std::string_view name) {
    // The third stop, "choice" in the leg "boss", becomes "003_boss_choice".
    stop_ = fmt::format("{:03}_{}_{}", ++stops_, leg, name);
    if (!pictures_.empty()) {
        out_ << stop_ << '\n' << std::flush;
    }
}

std::filesystem::path Journal::picture() const {
    return pictures_.empty() ? pictures_ : pictures_ / (stop_ + ".png");
}

void Journal::complain(std::string_view language, const std::string& complaint) {
    // The complaint alone is the key, so the same words at a later stop or in another language are
    // neither printed nor counted again.
    if (is_new(complaint)) {
        ++complaints_;
        out_ << fmt::format("{} [{}]: {}", stop_, language, complaint) << '\n' << std::flush;
    }
}

void Journal::close() const {
    if (complaints_ > 0) {
        platform::fail("{} complaints at {} stops", complaints_, stops_);
    }
    out_ << fmt::format("{} stops, no complaints", stops_) << '\n' << std::flush;
}

}  // namespace playtest::tour
