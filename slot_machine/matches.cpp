/*
 * Works out what a window of symbols pays, from its arguments and the fixed tables alone. Each
 * lane is read as a run from the left reel, priced, and kept if it pays; scatters are counted
 * apart from the lanes.
 */
#include "slot_machine/matches.h"

#include <fmt/core.h>

#include <algorithm>

namespace slot_machine {
namespace {

constexpr int scatters_for_free_spins = 3;

/// The lane's symbol and how far it runs, whether or not that pays.
LaneWin read_lane(const Window& window, int lane) {
    PayData::PerReel cells;
    for (int reel = 0; reel < reel_count; ++reel) {
        cells[reel] = window[reel][PayData::line.at(lane)[reel]];
    }
    const auto is_wild = [](int cell) { return cell == PayData::wildIndex; };
    // The first cell that is not wild names the symbol, so 8, 3, 8, 3, 5 is a run of four 3s and
    // pays 25 line bets. Five wilds count as the wild symbol itself and pay 300.
    const auto leader = std::ranges::find_if_not(cells, is_wild);
    const int symbol = leader == cells.end() ? PayData::wildIndex : *leader;
    const auto goes_on = [&](int cell) {
        return cell != PayData::scatterIndex && (cell == symbol || is_wild(cell));
    };
    // The first cell is either the symbol or a wild, so it needs no test.
    int count = 1;
    while (count < reel_count && goes_on(cells[count])) {
        ++count;
    }
    return {lane, symbol, count};
}

}  // namespace

bool Matches::grants_free_spins() const {
    return scatters >= scatters_for_free_spins;
}

Matches find_matches(const Window& window, int lanes) {
    Matches matches;
    for (const auto& reel : window) {
        matches.scatters += static_cast<int>(std::ranges::count(reel, PayData::scatterIndex));
    }
    for (int lane = 0; lane < lanes; ++lane) {
        const LaneWin run = read_lane(window, lane);
        // Only paying lanes are kept, so wins is empty exactly when score is 0.
        if (const int pay = PayData::pay(run.symbol, run.count); pay > 0) {
            matches.score += pay;
            matches.wins.push_back(run);
        }
    }
    return matches;
}

std::string log_line(const LaneWin& win) {
    std::string text = fmt::format("{} : {} = ", win.symbol, win.count);
    for (int reel = 0; reel < win.count; ++reel) {
        text += fmt::format("({},{}), ", reel, PayData::line[win.lane][reel]);
    }
    return text;
}

}  // namespace slot_machine
