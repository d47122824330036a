/*
 * Checks the scoring rules on hand-made windows, without starting the game. A window is indexed by
 * reel and then by row, and a win names its lane, its symbol and the length of its run.
 */
#include "slot_machine/matches.h"

#include <gtest/gtest.h>

namespace slot_machine {
namespace {

constexpr int W = PayData::wildIndex;
constexpr int S = PayData::scatterIndex;

TEST(Matches, ALanePaysItsRunFromTheLeft) {
    struct Case {
        PayData::PerReel middle_row;
        int score;
    };
    // A run starts at the left edge and needs three tiles. Wilds take the symbol of the first
    // other tile, so W W W 0 counts as four 0s and pays 10. If that tile is a scatter, even four
    // wilds before it pay nothing.
    const Case cases[] = {
        {{0, 0, 0, 1, 0}, 2},  {{5, 5, 5, 5, 4}, 30},  {{0, 0, 1, 0, 0}, 0},  {{1, 2, 2, 2, 2}, 0},
        {{W, W, W, W, 3}, 75}, {{3, W, W, W, W}, 75},  {{W, W, W, 0, 7}, 10}, {{W, 7, W, S, 7}, 10},
        {{W, W, W, W, S}, 0},  {{W, W, W, W, W}, 300}, {{S, W, W, W, W}, 0},  {{S, S, S, S, S}, 0},
    };
    for (const auto& [row, score] : cases) {
        Window window{};
        for (int reel = 0; reel < reel_count; ++reel) {
            window[reel][1] = row[reel];
        }
        const Matches matches = find_matches(window, 1);
        EXPECT_EQ(matches.score, score) << testing::PrintToString(row);
        EXPECT_EQ(matches.wins.empty(), score == 0) << testing::PrintToString(row);
    }
}

TEST(Matches, AWindowPaysEveryLaneAndCountsScattersAnywhere) {
    struct Case {
        Window window;
        std::vector<LaneWin> wins;
        int score;
        bool free_spins;
    };
    // Three scatters grant free spins even on a single reel. In the third window five 7s pay 150
    // and three pay 10, making 160.
    const Case cases[] = {
        {{{{0, 0, 0}, {1, S, 1}, {2, 2, S}, {3, 3, 3}, {4, 4, 4}}}, {}, 0, false},
        {{{{0, 0, 0}, {S, S, S}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}}}, {}, 0, true},
        {{{{7, 1, 2}, {3, W, S}, {S, 4, 7}, {5, 7, S}, {7, 0, 6}}},
         {{3, 7, 5}, {19, 7, 3}},
         160,
         true},
        {{{{0, 1, 2}, {0, 3, 2}, {0, 4, 2}, {0, 5, 6}, {7, 6, 5}}},
         {{1, 0, 4}, {2, 2, 3}, {17, 0, 3}, {18, 2, 3}},
         20,
         false},
    };
    for (const Case& each : cases) {
        const Matches matches = find_matches(each.window);
        EXPECT_EQ(matches.wins, each.wins);
        EXPECT_EQ(matches.score, each.score);
        EXPECT_EQ(matches.grants_free_spins(), each.free_spins);
    }
    EXPECT_EQ(log_line({3, 7, 3}), "7 : 3 = (0,0), (1,1), (2,2), ");
}

}  // namespace
}  // namespace slot_machine
