#pragma once

// What the player's progress has opened. `cleared` is the last story stage cleared: from 0, and -1
// before the first.

#include "core/game_mode.h"

namespace lobby {

constexpr bool is_story_stage(int stage) {
    return stage >= 0 && stage < core::story_stage_count;
}

constexpr bool is_tower_floor(int floor) {
    return floor >= 1 && floor <= core::tower_floor_count;
}

/// A stage or a floor opens when the one before it is cleared.
constexpr bool is_locked(int place, int last_cleared_place) {
    return last_cleared_place + 1 < place;
}

constexpr bool is_daily_dungeon_open(int cleared) {
    return cleared >= 19;
}

/// The daily dungeon's map row. Both numbers count from 0, the weekday from Monday.
constexpr int daily_row(int weekday, int difficulty) {
    return difficulty + core::daily_difficulty_count * weekday;
}

constexpr bool is_tower_open(int cleared) {
    return cleared >= 34;
}

/// The picture of a mode's battle button, which is gold only while a press leads somewhere.
constexpr const char* entry_button_picture(bool open) {
    return open ? "ui/button_gold" : "ui/button_grey";
}

/// How many different cards, weapons or pets of a table the player owns.
int count_owned(const platform::SaveStore& save, const core::Table& table,
                std::string_view id_column);
/// How many different cards of the collection the player owns, leaving out tamed monsters.
int count_owned_cards(const platform::SaveStore& save, const core::Parser& tables);

int count_cleared_dungeons(const platform::SaveStore& save);

}  // namespace lobby
