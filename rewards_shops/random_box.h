#pragma once

#include <string>
#include <vector>

#include "rewards_shops/prize.h"

namespace core {
class Table;
}

namespace platform {
class Engine;
class Random;
}  // namespace platform

namespace rewards_shops {

/// How a box is drawn, which decides the columns that its table needs.
enum class BoxKind { Rolled, Direct };

/// The checked table of a random box. A run of rows with one "Count" is a group, and a group gives
/// at most one prize.
class RandomBox {
public:
    /// An empty or malformed table is a failure that names the cell.
    RandomBox(const core::Table& table, BoxKind kind);

    /// Reads "RandomBox/" + `id`. It is a failure too when the save knows no such prize.
    static RandomBox load(const platform::Engine& engine, std::string_view id,
                          BoxKind kind = BoxKind::Rolled);

    /// Draws an amount for each row, and at the end of each group the row and whether it is kept.
    /// Gold and iron grow with `cleared_stage` in the last group, or in all with `scale_all`.
    /// Each group's weights are summed in `ProNu`, which is 0 again once the group has closed.
    std::vector<Prize> draw(platform::Random& random, int& ProNu, int cleared_stage,
                            bool scale_all) const;

    /// One prize from every group, in its fixed amount. For a box of `BoxKind::Direct`.
    std::vector<Prize> draw_direct(platform::Random& random, int& ProNu) const;

private:
    struct Entry {
        std::string id;
        int weight = 0;
        int least = 0;
        /// Excluded, unless it equals `least`.
        int bound = 0;
    };
    struct Group {
        std::vector<Entry> entries;
        /// Out of 9999.
        int keep_chance = 0;

        std::size_t pick(platform::Random& random, int& ProNu) const;
    };

    std::vector<Group> groups_;
};

}  // namespace rewards_shops
