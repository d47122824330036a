#pragma once

#include <array>

namespace slot_machine {

inline constexpr int reel_count = 5;
inline constexpr int window_rows = 3;

/// The machine's fixed figures: its symbols, what they pay, the lanes and the bets.
struct PayData {
    using PerReel = std::array<int, reel_count>;

    static constexpr int totalSymbols = 10;
    /// Counts anywhere in the window, and never pays on a lane.
    static constexpr int scatterIndex = 9;
    /// Stands for any symbol on a lane.
    static constexpr int wildIndex = 8;
    /// What a window with enough scatters adds.
    static constexpr int totalFreeSpins = 8;

    /// Line bets paid for one to five cells of each symbol.
    static constexpr std::array<PerReel, totalSymbols> table{{
        {0, 0, 2, 10, 30},
        {0, 0, 3, 15, 45},
        {0, 0, 4, 20, 60},
        {0, 0, 5, 25, 75},
        {0, 0, 6, 30, 90},
        {0, 0, 7, 30, 90},
        {0, 0, 8, 40, 120},
        {0, 0, 10, 50, 150},
        {0, 0, 20, 100, 300},
        {0, 0, 0, 0, 0},
    }};

    /// The row, counted from the bottom, that each lane takes on each reel.
    static constexpr std::array<PerReel, 25> line{{
        {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
        {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0}, {1, 1, 0, 1, 1}, {1, 1, 2, 1, 1}, {0, 1, 0, 1, 0},
        {2, 1, 2, 1, 2}, {0, 1, 1, 1, 0}, {2, 1, 1, 1, 2}, {1, 0, 1, 2, 1}, {1, 2, 1, 0, 1},
        {1, 0, 0, 0, 1}, {1, 2, 2, 2, 1}, {0, 0, 0, 1, 2}, {2, 2, 2, 1, 0}, {0, 1, 2, 2, 2},
        {2, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {2, 2, 1, 2, 2}, {1, 1, 1, 0, 1}, {1, 1, 1, 2, 1},
    }};

    /// The steps of the total bet.
    static constexpr std::array betting{25, 50, 100, 200, 500, 1000, 5000, 10000};

    static constexpr int pay(int symbol, int cells) { return table.at(symbol).at(cells - 1); }
};

}  // namespace slot_machine
