/*
 * Counts what the player has by looking up the save for each table row or dungeon. It keeps no
 * totals and writes nothing, so each call gives the present state and costs a pass over the rows.
 */
#include "lobby/progress.h"

#include <algorithm>

#include "core/cards.h"
#include "core/keys.h"
#include "core/parser.h"
#include "core/table.h"

namespace lobby {

namespace {

bool is_owned(const platform::SaveStore& save, const core::Row& row, std::string_view id_column) {
    // A key missing from the save reads as 0, not owned. Three copies of a card still count as
    // one.
    return save.get_or(core::keys::owned(row.text(id_column)), 0) > 0;
}

}  // namespace

int count_owned(const platform::SaveStore& save, const core::Table& table,
                std::string_view id_column) {
    return static_cast<int>(std::ranges::count_if(
        table, [&](const core::Row& row) { return is_owned(save, row, id_column); }));
}

int count_owned_cards(const platform::SaveStore& save, const core::Parser& tables) {
    const core::Table& cards = tables.Character_Base_List;
    // The collection is the table's first collection_card_count rows, so the order of rows
    // matters. The minimum keeps the range inside a shorter table.
    const auto rows = std::ranges::subrange(
        cards.begin(), cards.begin() + std::min(cards.size(), core::collection_card_count));
    return static_cast<int>(std::ranges::count_if(
        rows, [&](const core::Row& row) { return is_owned(save, row, "CharacterID"); }));
}

int count_cleared_dungeons(const platform::SaveStore& save) {
    int cleared = 0;
    for (int row = 0; row < core::daily_dungeon_count; ++row) {
        cleared += save.get(core::keys::daily_dungeon_cleared(row)) ? 1 : 0;
    }
    return cleared;
}

}  // namespace lobby
