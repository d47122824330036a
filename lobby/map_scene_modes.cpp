// The lobby's three modes: opening their panels, and entering their battles.

#include "core/scenes.h"
#include "core/stamina.h"
#include "lobby/progress.h"
#include "lobby/ui_map_scean.h"
#include "platform/render/label.h"
#include "platform/services/clock.h"

namespace lobby {

namespace keys = core::keys;
using core::GameMode;

namespace {

// Beyond these the strip is at the way to the chapter before, or after.
constexpr float first_stage_x = -100;
constexpr float last_stage_x = -2120;

constexpr char locked_text[] = "Clear Previous Stage";

}  // namespace

// Sets the two closed marks, then opens the saved mode through the same methods as a press, so its
// conditions are tested here as well.
void UI_MapScean::open_saved_mode() {
    DailyDungeon_Closed->set_shown(!is_daily_dungeon_open(last_cleared_stage()));
    Tower_Closed->set_shown(!is_tower_open(last_cleared_stage()));
    switch (core::game_mode(save())) {
        case GameMode::Story:
            return Active_Story();
        case GameMode::DailyDungeon:
            return Active_DailyDungeon();
        case GameMode::Tower:
            return Active_Tower();
    }
}

void UI_MapScean::Active_Story() {
    show_mode(GameMode::Story);
    core::set_game_mode(save(), GameMode::Story);
}

void UI_MapScean::Active_DailyDungeon() {
    if (!is_daily_dungeon_open(last_cleared_stage())) {
        refuse("NeedClearStage20");
        return;
    }
    // Also saves the mode, which is why there is no `set_game_mode` here as there is in the other
    // two.
    Set_DailyDungeon();
    show_mode(GameMode::DailyDungeon);
}

void UI_MapScean::Active_Tower() {
    if (!is_tower_open(last_cleared_stage())) {
        refuse("NeedClearStage35");
        return;
    }
    core::set_game_mode(save(), GameMode::Tower);
    MakeTowerInfo();
    show_mode(GameMode::Tower);
}

// Goes through the parts of all three modes on every call, showing those of `mode` and hiding the
// rest, so the panel shown before needs no closing of its own. A new part has to join its mode's
// list, or it would stay visible in the others.
void UI_MapScean::show_mode(GameMode mode) {
    const auto show_for = [mode](GameMode owner, std::initializer_list<Ref<Object>> parts) {
        for (const Ref<Object>& part : parts) {
            part->set_shown(mode == owner);
        }
    };
    show_for(GameMode::Story, {Stage_Characeter, Stage_Characeter_Green, Story_Background,
                               MapName->object(), MapNumber->object(), Center_Sprite});
    show_for(GameMode::DailyDungeon, {DailyDungeon, DailyDungeon_Green, DailyDungeon_Background});
    show_for(GameMode::Tower, {Tower, Tower_Green, Tower_Background});
}

// The mode is handed over through the save, where `EnterStage` reads it back.
void UI_MapScean::Go_Daily() {
    core::set_game_mode(save(), GameMode::DailyDungeon);
    EnterStage();
}

void UI_MapScean::Go_Tower() {
    core::set_game_mode(save(), GameMode::Tower);
    EnterStage();
}

void UI_MapScean::EnterStage() {
    const std::optional<GameMode> mode = core::parse_mode(save().get(keys::GameMode));
    // Once a battle is being entered, further presses are ignored; otherwise a quick second press
    // could spend stamina twice. A saved mode that cannot be read is ignored too.
    if (!mode || leaving_) {
        return;
    }
    switch (*mode) {
        case GameMode::Story:
            return enter_story();
        case GameMode::DailyDungeon:
            return enter_daily_dungeon();
        case GameMode::Tower:
            return enter_tower();
    }
}

void UI_MapScean::enter_story() {
    const int stage = save().get(keys::Current_Normal_Map_Index);
    // Comes before the test of the strip, so a player past the last stage is pointed to the tower
    // wherever the strip stands.
    if (stage >= core::story_stage_count) {
        refuse("Challenge Infinity Tower");
        return;
    }
    // A strip that is gliding away from the camp has not chosen a stage yet.
    if (strip_x() > first_stage_x || strip_x() < last_stage_x || stage < 0) {
        // At -50 or -2200, for example, the lobby is loaded instead of a battle, and no stamina is
        // spent.
        core::leave_for(engine(), core::scenes::lobby);
        return;
    }
    if (is_locked(stage, last_cleared_stage())) {
        refuse_with_text(locked_text);
        return;
    }
    // The story is never refused for want of stamina.
    if (save().get(keys::StoryStamina) > 0) {
        // Spent only when some is left, so an entry without stamina leaves the count alone.
        core::story_stamina.spend(save(), engine().clock().now());
    }
    leave_for_battle();
}

void UI_MapScean::enter_daily_dungeon() {
    if (!require_network()) {
        return;
    }
    if (save().get(keys::DailyDungeonStamina) < 1) {
        refuse("CanEnterDaily");
        return;
    }
    // Joins the day kept by `Set_DailyDungeon` with the saved difficulty, so that method must have
    // run before.
    save().set(keys::Current_DailyDungeon_Map_Index,
               daily_row(dayofweek, save().get(keys::DailyDungeon_Mode)));
    // One entry uses up all of it, however much there was.
    save().set(keys::DailyDungeonStamina, 0);
    leave_for_battle();
}

void UI_MapScean::enter_tower() {
    // `CurFloor` may hold a value that is no floor; the press then does nothing.
    if (!is_tower_floor(CurFloor)) {
        return;
    }
    // Measured against the tower's own progress, not the story's.
    if (is_locked(CurFloor, save().get(keys::Clear_Tower_Map_Index))) {
        refuse_with_text(locked_text);
        return;
    }
    if (save().get(keys::TowerStamina) < 1) {
        Open_TowerStamina_Ob();
        return;
    }
    // Spent only after the last refusal, so a press that is turned away costs nothing.
    core::tower_stamina.spend(save(), engine().clock().now());
    save().set(keys::Current_Tower_Map_Index, CurFloor);
    leave_for_battle();
}

void UI_MapScean::leave_for_battle() {
    // Never cleared in these methods: once set, it blocks `EnterStage` for as long as this
    // controller lives.
    leaving_ = true;
    core::leave_for(engine(), core::scenes::enter_combat);
}

}  // namespace lobby
