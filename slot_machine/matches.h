#pragma once

#include <string>
#include <vector>

#include "slot_machine/pay_data.h"

namespace slot_machine {

/// The fifteen symbols on show: reel by reel from the left, each from the bottom up.
using Window = std::array<std::array<int, window_rows>, reel_count>;

/// A lane that pays for its first `count` cells.
struct LaneWin {
    int lane = 0;
    int symbol = 0;
    int count = 0;

    bool operator==(const LaneWin&) const = default;
};

/// What a window is worth.
struct Matches {
    /// In lane order.
    std::vector<LaneWin> wins;
    /// The wins' pays together, in line bets.
    int score = 0;
    int scatters = 0;

    bool grants_free_spins() const;
};

/// Searches the first `lanes` lanes.
Matches find_matches(const Window& window, int lanes = PayData::line.size());

/// For the log, such as "3 : 3 = (0,1), (1,1), (2,1), ".
std::string log_line(const LaneWin& win);

}  // namespace slot_machine
