/*
 * Turns a random box's table into weighted groups and draws prizes from them. `load` checks the
 * ids against the save, the constructor checks the weights and splits the rows into groups, and
 * the draw methods then take at most one prize from each group in table order. Drawing changes
 * neither the box nor the save; paying out is left to the caller.
 */
#include "rewards_shops/random_box.h"

#include <utility>

#include "core/csv_reader.h"
#include "core/items.h"
#include "core/whole.h"
#include "platform/failure.h"
#include "platform/scene/engine.h"

namespace rewards_shops {
namespace {

using core::Whole;

// The keep roll runs from 1 to this number, so a chance of 9999 is certain and a chance of 0 never
// keeps the prize.
constexpr int certain_keep = 9999;

/// Gold and iron count in lots that grow as the story is cleared.
Whole lot_size(std::string_view id, Whole cleared_stage) {
    // At stage 10 one lot of gold is 1500 * 10 + 3000 = 18000, and one of iron is 6 * 10 + 27 =
    // 87. Any other id has a lot of 1, which leaves its amount as drawn.
    if (id == core::keys::Gold.name()) {
        return 1500 * cleared_stage + 3000;
    }
    return id == core::keys::Iron.name() ? 6 * cleared_stage + 27 : 1;
}

bool is_known(const platform::SaveStore& save, std::string_view id) {
    const bool is_currency = core::kind_of(id) == core::ItemKind::Currency;
    // `std::get_if` gives null for a null pointer as well as for another type, so an entry that is
    // absent or not an int fails alike. Items other than currencies need an index entry too.
    return std::get_if<int>(save.find(prize_key(id).name())) != nullptr &&
           (is_currency || save.has(core::keys::index(id)));
}

}  // namespace

RandomBox::RandomBox(const core::Table& table, BoxKind kind) {
    if (table.empty()) {
        platform::fail("{}: the box is empty", table.address());
    }
    for (const core::Row& row : table) {
        const int label = row.number("Count");
        // Only neighbouring rows are compared: labels 1, 1, 2, 1 make three groups, not two. The
        // test for no groups comes first because the first row has no row before it.
        if (groups_.empty() || label != table[row.index() - 1].number("Count")) {
            groups_.emplace_back();
        }
        const int weight = row.number("Account");
        if (weight < 1) {
            row.refuse("Account", "is below 1");
        }

        Group& group = groups_.back();
        if (kind == BoxKind::Rolled) {
            group.entries.push_back(
                {row.text("ItemID"), weight, row.number("Min"), row.number("Max")});
            // Each row overwrites the group's chance, so the one on its last row counts.
            group.keep_chance = row.number("Probability");
        } else {
            const int amount = row.number("Number");
            // Equal limits mark a fixed amount, which `draw_direct` reads from `least`.
            group.entries.push_back({row.text("ItemID"), weight, amount, amount});
        }
    }
}

RandomBox RandomBox::load(const platform::Engine& engine, std::string_view id, BoxKind kind) {
    const core::Table table =
        core::CSVReader::Read(engine.resources(), fmt::format("RandomBox/{}", id));
    for (const core::Row& row : table) {
        if (!is_known(engine.save(), row.text("ItemID"))) {
            row.refuse("ItemID", "names nothing that the player can own");
        }
    }
    return {table, kind};
}

// Weights 10, 30 and 60 total 100, so the draw is 1 to 99. A draw of 45 passes the first row (35
// left) and the second (5 left) and picks the third. The loop stops at the last row without
// testing its weight.
std::size_t RandomBox::Group::pick(platform::Random& random, int& ProNu) const {
    ProNu = 0;
    for (const Entry& entry : entries) {
        core::add_to(ProNu, entry.weight);
    }
    // The draw never reaches the total, so the last row wins with its weight less one.
    int left = random.range(1, std::exchange(ProNu, 0));
    std::size_t picked = 0;
    while (picked + 1 < entries.size() && left > entries[picked].weight) {
        left -= entries[picked++].weight;
    }
    return picked;
}

std::vector<Prize> RandomBox::draw(platform::Random& random, int& ProNu, int cleared_stage,
                                   bool scale_all) const {
    std::vector<Prize> prizes;
    for (const Group& group : groups_) {
        std::vector<int> amounts;
        amounts.reserve(group.entries.size());
        for (const Entry& entry : group.entries) {
            // Every row gets an amount, though one is used. The random numbers are consumed in a
            // fixed order: all amounts, then the pick, then the keep roll.
            amounts.push_back(random.range(entry.least, entry.bound));
        }
        const std::size_t picked = group.pick(random, ProNu);
        Prize prize{group.entries[picked].id, amounts[picked]};
        if (scale_all || &group == &groups_.back()) {
            // The lot is a `Whole`, and the product is brought back into int only at the end,
            // since a late stage can make it large.
            prize.amount = core::saturated(prize.amount * lot_size(prize.id, cleared_stage));
        }
        // A prize that fails the roll is dropped, so the result can be shorter than the list of
        // groups, or empty.
        if (random.range(1, certain_keep + 1) <= group.keep_chance) {
            prizes.push_back(std::move(prize));
        }
    }
    return prizes;
}

std::vector<Prize> RandomBox::draw_direct(platform::Random& random, int& ProNu) const {
    std::vector<Prize> prizes;
    for (const Group& group : groups_) {
        const Entry& picked = group.entries[group.pick(random, ProNu)];
        prizes.push_back({picked.id, picked.least});
    }
    return prizes;
}

}  // namespace rewards_shops
