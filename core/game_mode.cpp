/*
 * Ties each game mode to its saved name, its tables and the key of its chosen stage. One array
 * holds these facts and is indexed by the mode's number, so the functions need no branch for each
 * mode. The next battle's map row is found from the saved mode text, then that mode's saved stage,
 * then its table.
 */
#include "core/game_mode.h"

#include <algorithm>
#include <array>

#include "core/keys.h"
#include "core/parser.h"
#include "core/whole.h"

namespace core {
namespace {

struct Mode {
    std::string_view name;
    // A pointer to a member, so that the constant array can serve whichever Parser a caller
    // passes.
    Table Parser::*map;
    Table Parser::*monster_status;
    platform::Key<int> chosen_stage;
    // The number that the mode's first stage bears in the save.
    int first_stage;
};

/// In the order of `GameMode`.
constexpr std::array<Mode, 3> modes{{
    {"Story", &Parser::Map_List, &Parser::Monster_Status_List, keys::Current_Normal_Map_Index, 0},
    {"DailyDungeon", &Parser::Map_Daily_List, &Parser::Monster_Status_Daily_List,
     keys::Current_DailyDungeon_Map_Index, 0},
    {"Tower", &Parser::Map_Tower_List, &Parser::Monster_Status_Tower_List,
     keys::Current_Tower_Map_Index, 1},
}};

const Mode& facts(GameMode mode) {
    // The enumerator's value is the index, so a new mode needs its entry at the same place in the
    // array.
    return modes[static_cast<std::size_t>(mode)];
}

}  // namespace

std::string mode_name(GameMode mode) {
    return std::string{facts(mode).name};
}

std::optional<GameMode> parse_mode(std::string_view name) {
    const auto* found = std::ranges::find(modes, name, &Mode::name);
    if (found == modes.end()) {
        return std::nullopt;
    }
    return static_cast<GameMode>(found - modes.begin());
}

std::optional<GameMode> named_mode(const platform::SaveStore& save) {
    return parse_mode(save.get(keys::GameMode));
}

GameMode game_mode(const platform::SaveStore& save) {
    return named_mode(save).value_or(GameMode::Tower);
}

void set_game_mode(platform::SaveStore& save, GameMode mode) {
    save.set(keys::GameMode, mode_name(mode));
}

int map_row_index(const platform::SaveStore& save, GameMode mode) {
    // A saved tower floor of 12 gives row 11, while story stage 12 gives row 12.
    return saturated(Whole{save.get(facts(mode).chosen_stage)} - facts(mode).first_stage);
}

const Table& map_table(const Parser& tables, GameMode mode) {
    return tables.*facts(mode).map;
}

const Table& monster_status_table(const Parser& tables, GameMode mode) {
    return tables.*facts(mode).monster_status;
}

const Row& current_map_row(const Parser& tables) {
    const platform::SaveStore& save = tables.engine().save();
    const GameMode mode = game_mode(save);
    return map_table(tables, mode)[map_row_index(save, mode)];
}

std::string backdrop_picture(const Row& map_row) {
    return "Map_Image/" + map_row.text("Image");
}

}  // namespace core
