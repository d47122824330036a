/*
 * Turns saved progress and battle numbers into table rows, gold, damage and a boss's fate. Nothing
 * is stored between calls, and only the story lookup reads the save.
 */
#include "combat/rules.h"

#include <algorithm>

#include "core/items.h"
#include "core/keys.h"
#include "core/parser.h"
#include "core/whole.h"
#include "platform/storage/save_store.h"

namespace combat {

const core::Row& nearest_row(const core::Table& table, int index) {
    // In a table of 40 rows, index 40 gives row 39 and -1 gives row 0. An empty table also ends at
    // index 0, so the table needs at least one row.
    return table[std::max(0, std::min(index, table.size() - 1))];
}

const core::Row& nearest_story_row(const core::Parser& tables) {
    return nearest_row(tables.Map_List,
                       tables.engine().save().get(core::keys::Current_Normal_Map_Index));
}

int kill_gold(int story_row) {
    constexpr int per_stage = 8;
    return per_stage * (story_row + 1);
}

int combo_gold(int story_row) {
    constexpr int per_stage = 10;
    return per_stage * (story_row + 1);
}

int scaled_by_per_mille(int damage, int per_mille) {
    // With 250 the factor is 1.25, so a damage of 30 becomes 37.5 and is cut to 37.
    const float factor = (core::Whole{per_mille} + 1000).single() / 1000.0f;
    return core::truncated(static_cast<float>(damage) * factor);
}

int damage_per_second(int damage, float seconds) {
    return seconds > 0 ? core::truncated(static_cast<float>(damage) / seconds) : 0;
}

bool is_tamable(std::string_view character_id) {
    return core::character_number(character_id) >= core::first_pet_monster;
}

BossFate boss_fate(int draw, int luck, int capture_chance, int rematch_chance) {
    constexpr int luck_per_chance = 400;
    // The division drops the remainder, so luck below 400 never captures. With luck 800 and
    // chances of 50 and 200, draws up to 100 capture, 101 to 250 bring a rematch and higher ones
    // flee.
    if (core::Whole{capture_chance} * (luck / luck_per_chance) >= draw) {
        return BossFate::Captured;
    }
    return core::Whole{capture_chance} + rematch_chance >= draw ? BossFate::Rematch
                                                                : BossFate::Flees;
}

}  // namespace combat
