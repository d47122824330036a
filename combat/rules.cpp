#include "combat/rules.h"

#include <algorithm>

#include "core/keys.h"
#include "core/parser.h"
#include "core/whole.h"
#include "platform/numbers.h"
#include "platform/storage/save_store.h"

namespace combat {

const core::Row& nearest_story_row(const core::Parser& tables) {
    const int chosen = tables.engine().save().get(core::keys::Current_Normal_Map_Index);
    return tables.Map_List[std::max(0, std::min(chosen, tables.Map_List.size() - 1))];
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
    const float factor = (core::Whole{per_mille} + 1000).single() / 1000.0f;
    return core::truncated(static_cast<float>(damage) * factor);
}

int damage_per_second(int damage, float seconds) {
    return seconds > 0 ? core::truncated(static_cast<float>(damage) / seconds) : 0;
}

bool is_tamable(std::string_view character_id) {
    constexpr std::size_t prefix_length = std::string_view{"Character_"}.size();
    constexpr int last_untamable = 3000;

    const auto number = platform::number_spelled<int>(
        character_id.substr(std::min(prefix_length, character_id.size())));
    if (!number) {
        platform::fail("the monster \"{}\" has no number", character_id);
    }
    return *number > last_untamable;
}

BossFate boss_fate(int draw, int luck, int capture_chance, int rematch_chance) {
    constexpr int luck_per_chance = 400;
    if (core::Whole{capture_chance} * (luck / luck_per_chance) >= draw) {
        return BossFate::Captured;
    }
    return core::Whole{capture_chance} + rematch_chance >= draw ? BossFate::Rematch
                                                                : BossFate::Flees;
}

}  // namespace combat
