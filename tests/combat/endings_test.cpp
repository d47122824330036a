/*
 * Plays battles through to their possible endings and checks what the player is left with: a stage
 * cleared in one of three modes, a boss captured, fought again or fled, a battle lost to damage or
 * to the clock. A test writes the save before begin(), which starts the battle from it, then
 * brings the fight to the point of interest and lets BattlePlayer finish it and report a
 * BattleEnd. Gold stays with the manager until the player leaves, while iron and prisms reach the
 * save at the clear, so the two are checked at different moments.
 */
#include "combat/infinity_attack.h"
#include "combat/rules.h"
#include "platform/audio/audio_source.h"
#include "platform/render/image.h"
#include "platform/services/game_service.h"
#include "platform/services/local/local_services.h"
#include "platform/services/services.h"
#include "support/battle.h"

namespace test {
namespace {

/// The first stage whose boss is not captured for certain.
constexpr int wary_boss_stage = 5;

// Gives no value when nothing was reported to the leaderboard, which keeps a missing score apart
// from a score of 0.
std::optional<std::int64_t> best_score(const Game& game, std::string_view leaderboard) {
    return game.engine().services().game_service().best_score(leaderboard);
}

void wait_for_boss_window(Battle& game) {
    game.wait_until([&] { return game.can_press("Enemy_New.Choice_Boss_Live"); });
}

/// Taps a control several times, as fast as a finger can be seen to.
void hammer(Game& game, std::string_view handler) {
    game.wait_until([&] { return game.can_press(handler); });
    const auto controls = game.controls();
    // The position is looked up once, and the later taps go to it even if the control has gone by
    // then. The wait above is what makes sure that the search finds the control.
    const auto point = std::ranges::find(controls, handler, &playtest::Control::handler)->point;
    for (int taps = 0; taps < 4 && game.scene() == "Combat"; ++taps) {
        game.tap(point);
    }
}

// A Battle is made anew for each rate, so every run starts from an empty save. The play_to() calls
// have to follow the order in which the tutorial offers its controls.
TEST(FirstBattle, IsWonFromANewSaveByTapsAloneAtAnyFrameRate) {
    for (const int fps : {30, 60, 144}) {
        SCOPED_TRACE(fps);
        Battle game{{.fps = fps}};
        game.load("Combat");
        BattlePlayer player{game};
        const auto play_to = [&](std::string_view handler) {
            player.play_until([&] { return game.can_press(handler); });
        };

        play_to("Stage.Tutorial_Button_3");
        EXPECT_FALSE(game.manager().is_running());
        play_to("Stage.Press_Conversation");
        EXPECT_EQ(game.stage().EnemyOrder, 8);
        play_to("Reward_Text.Close_Character_Get");
        play_to("Stage.Press_Conversation");
        EXPECT_TRUE(game.shows("_Mapname_1")) << "the stage just cleared, not the next";
        ASSERT_EQ(player.play(), BattleEnd::Cleared);

        const int gold = game.manager().GetGoldInStage;
        EXPECT_GT(gold, 8 * 2 * combat::kill_gold(0));
        EXPECT_EQ(game.get("MainUI.Stage_GetGold").text(), std::to_string(gold));
        // The save still holds no gold here, because leave() below pays it; iron, prisms and the
        // character have been saved already.
        EXPECT_EQ(game.saved(keys::Gold), 0);
        EXPECT_EQ(game.saved(keys::Iron), 2 * game.tables().Map_List[0].number("Reward_Iron"));
        EXPECT_EQ(game.saved(keys::Prism), 50);
        EXPECT_EQ(game.saved(keys::owned("Character_0")), 1);
        EXPECT_EQ(game.saved(keys::Clear_Normal_Map_Index), 0);
        EXPECT_EQ(game.saved(keys::Current_Normal_Map_Index), 1);
        EXPECT_EQ(best_score(game, "story_stage"), 0);
        EXPECT_GT(game.saved(keys::TotalDPS_BestRecord), 0);
        EXPECT_EQ(game.engine().services().local().analytics.last_event(),
                  "StoryClear(New) CurrentStoryStage=0 CurrentStoryStage_Now=1");

        player.leave();
        EXPECT_EQ(game.scene(), "Loading_Exit_Combat_NewStage");
        EXPECT_EQ(game.saved(keys::Gold), gold);
        EXPECT_EQ(game.saved(keys::StageClearTrophy), 1);
    }
}

TEST(StageClear, PaysAndAdvancesByModeOnceHoweverFastThePlayerTaps) {
    struct Case {
        const char* mode;
        platform::Key<int> chosen;
        // The saved index before the battle. Stories and dungeons count from 0, tower floors from
        // 1.
        int index;
        bool cleared_before;
        int index_after, iron, prism;
        // Save key of the feat that the clear unlocks; null skips the check.
        const char* feat = nullptr;
    };
    const auto& story = keys::Current_Normal_Map_Index;
    const auto& tower = keys::Current_Tower_Map_Index;
    const auto& daily = keys::Current_DailyDungeon_Map_Index;
    // Lends its tables for the expected rewards and is not played. It has to outlive the table
    // references taken below.
    const Battle reference;
    const auto iron = [&](const core::Table& map, int row) {
        return 2 * map[row].number("Reward_Iron");
    };
    const auto prism = [&](const core::Table& map, int row) {
        return map[row].number("Reward_Prism");
    };
    const core::Table& stages = reference.tables().Map_List;
    const core::Table& floors = reference.tables().Map_Tower_List;
    const core::Table& dungeons = reference.tables().Map_Daily_List;

    // Floor 12 pays from row 11, as rows count from 0. Story 59 is the last row and still moves on
    // to 60, one past the table. Dungeon 3 opens 4, but 5 opens nothing even on a first clear.
    // Dungeon 4 pays its prisms again on a repeat, where the story and the tower pay none.
    for (const Case& c : {
             Case{"Story", story, 4, true, 4, iron(stages, 4), 0},
             Case{"Story", story, 59, false, 60, iron(stages, 59), 50},
             Case{"Tower", tower, 12, false, 13, iron(floors, 11), prism(floors, 11),
                  "Tower_Achivemenet_On"},
             Case{"Tower", tower, 83, true, 83, iron(floors, 82), 0},
             Case{"DailyDungeon", daily, 3, false, 4, 0, prism(dungeons, 3),
                  "DailyDungeon_Easy_Achivemenet_On"},
             Case{"DailyDungeon", daily, 5, false, 5, 0, prism(dungeons, 5),
                  "DailyDungeon_Hard_Achivemenet_On"},
             Case{"DailyDungeon", daily, 4, true, 4, 0, prism(dungeons, 4)},
         }) {
        SCOPED_TRACE(std::string{c.mode} + " " + std::to_string(c.index));
        const std::string_view mode = c.mode;
        Battle game;
        game.set(keys::GameMode, c.mode);
        game.set(c.chosen, c.index);
        // The subtraction makes the chosen stage the next one to clear: 59 not yet cleared is
        // saved as 58, while 4 already cleared stays 4.
        game.set(keys::Clear_Normal_Map_Index, c.index - !c.cleared_before);
        game.set(keys::Clear_Tower_Map_Index, c.index - !c.cleared_before);
        game.set(keys::daily_dungeon_cleared(c.index), c.cleared_before);
        game.set(keys::StageClearTrophy, 10);
        game.begin();
        game.calm_monsters();
        game.win();
        if (mode == "Story") {
            hammer(game, "Enemy_New.Choice_Boss_Dead");
        } else if (mode == "DailyDungeon") {
            hammer(game, "Reward_Text.Close_Character_Get");
        }
        ASSERT_EQ(BattlePlayer{game}.play(), BattleEnd::Cleared);
        game.wait(4);

        EXPECT_EQ(game.saved(keys::owned(game.enemy().CharacterID[8])), mode == "DailyDungeon");
        EXPECT_EQ(game.display().IronSet->is_shown(), c.iron > 0);
        EXPECT_EQ(game.display().PrismSet->is_shown(), c.prism > 0);
        const std::string event = game.engine().services().local().analytics.last_event();
        EXPECT_EQ(event.starts_with("StoryClear(New)"), mode == "Story") << event;
        const int gold = game.manager().GetGoldInStage;
        hammer(game, "GameManager.Go_Lobby");

        EXPECT_EQ(game.scene(),
                  c.index_after > c.index ? "Loading_Exit_Combat_NewStage" : "Loading_Exit_Combat");
        EXPECT_EQ(game.saved(c.chosen), c.index_after);
        EXPECT_EQ(game.saved(keys::Gold), gold);
        EXPECT_EQ(game.saved(keys::Iron), c.iron);
        EXPECT_EQ(game.saved(keys::Prism), c.prism);
        EXPECT_EQ(game.saved(keys::StageClearTrophy), 10);
        if (c.feat) {
            EXPECT_TRUE(game.saved(platform::Key<bool>{c.feat}));
        }
    }
}

// The three records are judged one by one: 500 beats 400 and 200 beats 100, but 300 stays below
// 350, so that record is kept and its leaderboard gets nothing. The rates are set right before the
// call, as a frame would work them out again from the damage totals.
TEST(StageClear, KeepsAndReportsOnlyTheRecordsThatWereBeaten) {
    Battle game;
    game.set(keys::TotalDPS_BestRecord, 400);
    game.set(keys::PC_DPS_BestRecord, 350);
    game.set(keys::Card_DPS_BestRecord, 100);
    game.begin();
    game.manager().TotalDPS = 500;
    game.manager().PC_DPS = 300;
    game.manager().Card_DPS = 200;
    game.call("Enemy_New.Button_BossGet");

    EXPECT_EQ(game.saved(keys::TotalDPS_BestRecord), 500);
    EXPECT_EQ(game.saved(keys::PC_DPS_BestRecord), 350);
    EXPECT_EQ(game.saved(keys::Card_DPS_BestRecord), 200);
    EXPECT_EQ(best_score(game, "total_dps"), 500);
    EXPECT_EQ(best_score(game, "player_dps"), std::nullopt);
    EXPECT_EQ(best_score(game, "card_dps"), 200);
}

// The saved story index sets the gold and the boss's time in the tower too, held within rows 0 to
// 59: -1 gives 0 and 60 gives 59.
TEST(OtherModes, UseTheNearestStoryRowWhenTheSavedOneIsOutsideTheTable) {
    for (const auto& [saved, nearest] : {std::pair{-1, 0}, {9, 9}, {60, 59}}) {
        SCOPED_TRACE(saved);
        Battle game;
        game.set(keys::GameMode, "Tower");
        game.set(keys::Current_Tower_Map_Index, 70);
        game.set(keys::Current_Normal_Map_Index, saved);
        game.begin();
        game.calm_monsters();
        // Enough hit points to survive the tap, so that no gold for a kill mixes with the gold for
        // the tap.
        game.figures().Enemy_Current_HP = 100'000;
        game.find<combat::InfinityAttack>().OnInfiniteAttackTime = true;
        game.enemy().ButtonOnDamage();
        EXPECT_EQ(game.manager().GetGoldInStage,
                  2 * (10 + 10 * nearest + game.figures().GoldPerTap_Final));

        // Emptied to measure the kill alone, which pays 2 * (8 + 8 * 9) = 160 for row 9.
        game.manager().GetGoldInStage = 0;
        game.kill();
        EXPECT_EQ(game.manager().GetGoldInStage, 2 * (8 + 8 * nearest));
        EXPECT_EQ(game.enemy().BossLimitTime, game.tables().Map_List[nearest].number("BossTime"));
    }
}

TEST(OtherModes, AFloorBeyondTheStoryHasNoComboAndBreaksNothing) {
    for (const auto& [floor, combo] : {std::pair{3, true}, {70, false}}) {
        SCOPED_TRACE(floor);
        Battle game;
        // Checks the premise against the table: floor 3 belongs to row 2, which has a combo, and
        // floor 70 to row 69, which lies past the end. has_row() has to come first, since it
        // guards the lookup.
        ASSERT_EQ(game.tables().Map_List.has_row(floor - 1) &&
                      game.tables().Map_List[floor - 1].number("InfinityAttack") != 0,
                  combo);
        game.set(keys::GameMode, "Tower");
        game.set(keys::Current_Tower_Map_Index, floor);
        game.begin();
        game.calm_monsters();
        game.figures().Enemy_Current_HP = 100'000;
        game.wait(11);
        EXPECT_EQ(game.find<combat::InfinityAttack>().InfinityAttack_Time, combo);
        EXPECT_EQ(game.can_press("InfinityAttack.SkillAction"), combo);
    }
}

// The limits are inclusive: at luck 399 a draw of 400 still brings a rematch and 401 does not, and
// at luck 800 a draw of 200 captures and 201 does not. At luck 399 not even a draw of 1 captures.
TEST(Capture, GoesByTheDrawAndWholeStepsOfLuck) {
    using combat::BossFate;
    for (const auto& [draw, luck, fate] : {std::tuple{1, 399, BossFate::Rematch},
                                           {400, 399, BossFate::Rematch},
                                           {401, 399, BossFate::Flees},
                                           {200, 800, BossFate::Captured},
                                           {201, 800, BossFate::Rematch}}) {
        EXPECT_EQ(combat::boss_fate(draw, luck, 100, 300), fate) << draw << " at luck " << luck;
    }
}

TEST(Capture, ARematchBringsTheBossBackAndTheLastAttemptIsCertain) {
    Battle game;
    game.choose_stage(wary_boss_stage);
    game.begin();
    game.win();
    wait_for_boss_window(game);
    // Queued once the window is open, so that nothing rolled earlier in the battle uses up the
    // draw.
    game.rolls({1});
    hammer(game, "Enemy_New.Choice_Boss_Live");
    game.wait(1);

    EXPECT_TRUE(game.shows("_Bossline_Betray_5"));
    EXPECT_TRUE(game.enemy().Enemy_Image->is_shown()) << "the blink must not hide it again";
    EXPECT_EQ(game.figures().Enemy_Current_HP, game.figures().Enemy_Boss_HP);
    EXPECT_EQ(game.enemy().BossReMatchCount, 2);

    // An odd value as a marker: a new monster or a reset boss would replace it.
    game.figures().Enemy_Current_HP = 7;
    game.call("VFX.Monster_Dead_VFX");
    game.wait(1);
    EXPECT_TRUE(game.enemy().Enemy_Image->is_shown()) << "nor may a death effect that ends late";
    EXPECT_EQ(game.figures().Enemy_Current_HP, 7) << "which brings on no monster after the boss";

    game.kill();
    wait_for_boss_window(game);
    // On a first attempt the same draw lets the boss flee, as the next test shows; after a rematch
    // it captures.
    game.rolls({999});
    hammer(game, "Enemy_New.Choice_Boss_Live");
    EXPECT_EQ(BattlePlayer{game}.play(), BattleEnd::Cleared);
    EXPECT_EQ(game.saved(keys::owned("Character_5")), 1);
    EXPECT_EQ(game.saved(keys::Prism), 50);
}

TEST(Capture, ABossThatFleesLeavesAClearedStageAndNoCard) {
    Battle game;
    game.choose_stage(wary_boss_stage);
    game.begin();
    game.win();
    wait_for_boss_window(game);
    game.rolls({999});
    hammer(game, "Enemy_New.Choice_Boss_Live");

    EXPECT_TRUE(game.shows("Boss run away"));
    EXPECT_EQ(BattlePlayer{game}.play(), BattleEnd::Cleared);
    EXPECT_EQ(game.saved(keys::owned("Character_5")), 0);
    EXPECT_EQ(game.saved(keys::Prism), 50);
}

TEST(Capture, AModelBossNeverBringsBackTheLastFlatMonster) {
    Battle game;
    game.choose_stage(14);
    game.begin();
    game.calm_monsters();
    game.skip_to(8);
    EXPECT_TRUE(game.enemy().Enemy->is_shown());
    // The model is shown through Enemy, so the flat picture has to be empty; any other size would
    // mean that an earlier monster's sprite is still set.
    EXPECT_EQ(game.enemy().Enemy_Image->get<platform::Sprite>().rect().size(), platform::Vec2{0});
}

TEST(LostBattle, PaysNothingAndKeepsItsFirstScreen) {
    for (const BattleEnd end : {BattleEnd::Defeated, BattleEnd::TimedOut}) {
        Battle game;
        game.choose_stage(10);
        game.begin();
        // With calm monsters the idle player lasts until the boss's time runs out; otherwise the
        // monsters beat him first.
        if (end == BattleEnd::TimedOut) {
            game.calm_monsters();
        }
        game.skip_to(8);
        BattlePlayer player{game, {.potion_below = 0, .attacks = false}};
        ASSERT_EQ(player.play(), end);
        EXPECT_FALSE(game.manager().audiosource->is_playing());

        // Both ways to lose now hold at once. The screen shown first must stay the only one, which
        // is why the two flags have to differ.
        game.figures().CurHP = 0;
        game.enemy().BossLimitTime = 0;
        game.wait(2);
        EXPECT_NE(game.manager().GameOver->is_shown(), game.manager().TimeOver_Ob->is_shown());
        EXPECT_EQ(player.play(), end);

        // Some gold was earned, so the 0 in the save after leaving means that it was dropped, not
        // that there was none.
        EXPECT_GT(game.manager().GetGoldInStage, 0);
        player.leave();
        EXPECT_EQ(game.scene(), "Loading_Exit_Combat");
        EXPECT_EQ(game.saved(keys::Gold), 0);
        EXPECT_EQ(game.saved(keys::StageClearTrophy), 0);
        EXPECT_EQ(game.saved(keys::Clear_Normal_Map_Index), 9);
    }
}

TEST(LostBattle, IsNotAlsoWonWhenTheBossFallsInTheSameFrame) {
    Battle game;
    game.set(keys::GameMode, "Tower");
    game.begin();
    game.calm_monsters();
    game.win();
    // The hit points are taken away right after win(). Defeat has to take precedence, and the four
    // seconds give a reward time to turn up if the win went on regardless.
    game.figures().CurHP = 0;
    game.wait(4);
    EXPECT_EQ(BattlePlayer{game}.play(), BattleEnd::Defeated);
    EXPECT_EQ(game.saved(keys::Iron), 0);
}

}  // namespace
}  // namespace test
