#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class SaveStore;
}

namespace core {

class Parser;
class Row;
class Table;

enum class GameMode { Story, DailyDungeon, Tower };

inline constexpr int stages_per_chapter = 5;
inline constexpr int story_stage_count = 60;
inline constexpr int tower_floor_count = 83;
inline constexpr int daily_difficulty_count = 3;
inline constexpr int daily_dungeon_count = 7 * daily_difficulty_count;

/// How the save spells a mode.
std::string mode_name(GameMode mode);
/// Nothing for a text that spells no mode.
std::optional<GameMode> parse_mode(std::string_view name);

/// The mode of the next battle; nothing when the saved text spells none.
std::optional<GameMode> named_mode(const platform::SaveStore& save);
/// The same, but a text that spells no mode counts as the tower.
GameMode game_mode(const platform::SaveStore& save);
void set_game_mode(platform::SaveStore& save, GameMode mode);

/// The row of the mode's chosen stage in both of its tables; for the tower, the floor less one.
int map_row_index(const platform::SaveStore& save, GameMode mode);
const Table& map_table(const Parser& tables, GameMode mode);
const Table& monster_status_table(const Parser& tables, GameMode mode);

/// The map row of the next battle.
const Row& current_map_row(const Parser& tables);

/// The scenery of a row of any mode's map.
std::string backdrop_picture(const Row& map_row);

}  // namespace core
