// Settling a won battle, and the ways out of the scene.

#include <array>
#include <utility>

#include "combat/game_manager.h"
#include "combat/main_ui.h"
#include "combat/stage.h"
#include "core/game_mode.h"
#include "core/keys.h"
#include "core/online.h"
#include "core/parser.h"
#include "core/scenes.h"
#include "core/wallet.h"
#include "core/whole.h"
#include "platform/render/label.h"
#include "platform/services/analytics.h"
#include "platform/services/services.h"
#include "platform/storage/save_store.h"

namespace combat {
namespace {

namespace keys = core::keys;

// Paid by settle_story once per stage, when a win raises Clear_Normal_Map_Index.
constexpr int first_story_clear_prism = 50;
// Go_Lobby_Co adds a trophy only below this number, so a count of 9 becomes 10 and then stays.
constexpr int most_trophies = 10;

/// By difficulty.
constexpr std::array daily_dungeon_feats{keys::DailyDungeon_Easy_Achivemenet_On,
                                         keys::DailyDungeon_Normal_Achivemenet_On,
                                         keys::DailyDungeon_Hard_Achivemenet_On};

// Only a strictly better figure is stored and reported; a tie with the record writes and sends
// nothing.
void keep_record(platform::Engine& engine, const platform::Key<int>& record,
                 std::string_view leaderboard, int figure) {
    if (engine.save().get(record) < figure) {
        engine.save().set(record, figure);
        core::report_score(engine, leaderboard, figure);
    }
}

}  // namespace

// The settle method for the mode pays the rewards and may point NextScene at the new-stage scene,
// which Go_Lobby_Co reads later. The stage's gold is only shown here; it is credited on leaving.
void GameManager::Clear_Stage() {
    Stage->EnemyOrder = combat::Stage::cleared;
    StageClear->show();
    Top->hide();
    switch (core::game_mode(save())) {
        case core::GameMode::Story:
            settle_story();
            break;
        case core::GameMode::DailyDungeon:
            settle_daily_dungeon();
            break;
        case core::GameMode::Tower:
            settle_tower();
            break;
    }
    show_figures();
    keep_records();
    switch_off();
}

void GameManager::settle_story() {
    pay_iron(core::current_map_row(*Parser).number("Reward_Iron"));
    MainUI->PrismSet->hide();
    // A repeat win earns the iron alone. With a cleared index of 4, winning stage 5 stores 5,
    // moves the current index on by one and pays the prism; winning it again finds 5 < 5 false.
    if (const int stage = Stage->CurrentMapIndex;
        save().get(keys::Clear_Normal_Map_Index) < stage) {
        save().set(keys::Clear_Normal_Map_Index, stage);
        core::credit(save(), keys::Current_Normal_Map_Index, 1);
        pay_prism(first_story_clear_prism);
        MainUI->PrismSet->show();
        NextScene = core::scenes::exit_combat_to_new_stage;
        core::report_score(engine(), core::leaderboard::story_stage, stage);
    }
    // Comes last because it reads both indices back from the save, and so sends them as this win
    // left them.
    Make_Analystics_StoryClear_New();
}

void GameManager::settle_daily_dungeon() {
    const core::Row& dungeon = core::current_map_row(*Parser);
    pay_prism(dungeon.number("Reward_Prism"));
    MainUI->IronSet->hide();

    const auto cleared = keys::daily_dungeon_cleared(dungeon.index());
    // The prism above is paid for a repeat win too; what follows happens only while the flag is
    // unset.
    if (save().get(cleared)) {
        return;
    }
    save().set(cleared, true);
    // A dungeon's difficulties lie in neighbouring rows. With three of them, row 7 gives 7 % 3 = 1
    // and opens row 8; row 8 gives 2 and opens nothing, as row 9 belongs to another dungeon.
    const int difficulty = dungeon.index() % core::daily_difficulty_count;
    if (difficulty + 1 < core::daily_difficulty_count) {
        save().set(keys::Current_DailyDungeon_Map_Index, dungeon.index() + 1);
        NextScene = core::scenes::exit_combat_to_new_stage;
    }
    save().set(daily_dungeon_feats[difficulty], true);
}

void GameManager::settle_tower() {
    const core::Row& floor = core::current_map_row(*Parser);
    pay_iron(floor.number("Reward_Iron"));
    // A floor counts as new only while the current index is ahead of the cleared one. With 5 and 4
    // the prism is paid and both rise, to 6 and 5, which keeps that lead.
    if (save().get(keys::Current_Tower_Map_Index) <= save().get(keys::Clear_Tower_Map_Index)) {
        MainUI->PrismSet->hide();
        return;
    }
    pay_prism(floor.number("Reward_Prism"));
    core::credit(save(), keys::Current_Tower_Map_Index, 1);
    const int floors_cleared = core::credit(save(), keys::Clear_Tower_Map_Index, 1);
    core::report_score(engine(), core::leaderboard::tower_floors, floors_cleared);
    save().set(keys::Tower_Achivemenet_On, true);
    NextScene = core::scenes::exit_combat_to_new_stage;
}

void GameManager::pay_iron(int table_reward) {
    // Doubled in core::Whole and brought back through core::saturated, because plain int
    // arithmetic could overflow on a large table value. A table reward of 30 credits and shows 60.
    const int iron = core::saturated(core::Whole{table_reward} * 2);
    core::credit(save(), keys::Iron, iron);
    MainUI->Stage_GetIron->set_text(std::to_string(iron));
}

void GameManager::pay_prism(int amount) {
    core::credit(save(), keys::Prism, amount);
    MainUI->Stage_GetPrism->set_text(std::to_string(amount));
}

void GameManager::show_figures() {
    MainUI->Stage_GetGold->set_text(std::to_string(GetGoldInStage));
    MainUI->Total_DPS->set_text(std::to_string(TotalDPS));
    MainUI->PC_DPS->set_text(std::to_string(PC_DPS));
    MainUI->Card_DPS->set_text(std::to_string(Card_DPS));
}

void GameManager::keep_records() {
    keep_record(engine(), keys::TotalDPS_BestRecord, core::leaderboard::total_dps, TotalDPS);
    keep_record(engine(), keys::PC_DPS_BestRecord, core::leaderboard::player_dps, PC_DPS);
    keep_record(engine(), keys::Card_DPS_BestRecord, core::leaderboard::card_dps, Card_DPS);
}

void GameManager::Make_Analystics_StoryClear_New() {
    engine().services().analytics().send(
        "StoryClear(New)", {{"CurrentStoryStage", save().get(keys::Clear_Normal_Map_Index)},
                            {"CurrentStoryStage_Now", save().get(keys::Current_Normal_Map_Index)}});
}

void GameManager::Go_Lobby() {
    // The routine credits gold and a trophy, so a second press must not start it again.
    if (!std::exchange(leaving_, true)) {
        start("Go_Lobby_Co");
    }
}

Routine GameManager::Go_Lobby_Co() {
    core::credit(save(), keys::Gold, GetGoldInStage);
    if (save().get(keys::StageClearTrophy) < most_trophies) {
        core::credit(save(), keys::StageClearTrophy, 1);
    }
    // Any other value of NextScene falls back to the ordinary exit scene.
    const bool opened_stage = NextScene == core::scenes::exit_combat_to_new_stage;
    core::leave_for(engine(), opened_stage ? NextScene : core::scenes::exit_combat);
    co_return;
}

void GameManager::Go_Loading_Exit_Combat_Dead() {
    start("Go_Loading_Exit_Combat_Dead_Co");
}

// Unlike Go_Lobby_Co, this credits neither the stage's gold nor a trophy.
Routine GameManager::Go_Loading_Exit_Combat_Dead_Co() {
    core::leave_for(engine(), core::scenes::exit_combat);
    co_return;
}

}  // namespace combat
