/*
 * Loads the scenes shown before and after a battle from a prepared save, checks their words and
 * pictures, and then that they lead on to combat or to the lobby. The scene for a new stage is
 * left by its button, while the others tested here move on without one.
 */
#include "combat/loading_scenes.h"

#include "core/scenes.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "support/battle.h"

namespace test {
namespace {

namespace scenes = core::scenes;

TEST(EnteringABattle, ShowsTheChaptersBossesPassedAheadAndNext) {
    Battle game;
    game.choose_stage(8);
    game.load(scenes::enter_combat);
    // Portrait 3 is the chosen boss, in front and in full colour, between a grey one already
    // passed and a darkened one still to come. Stage index 8 is shown to the player as 9.
    const auto& portraits = game.find<combat::loading_EnterCombat>().Character;
    EXPECT_EQ(portraits[2]->grey, 1);
    EXPECT_EQ(portraits[3]->color, platform::Color{});
    EXPECT_GT(portraits[3]->depth, portraits[2]->depth);
    EXPECT_EQ(portraits[4]->color.r, 0);
    EXPECT_TRUE(game.shows("STAGE 9"));
    EXPECT_TRUE(game.shows("_Mapname_9"));
    game.wait_for_scene(scenes::combat, 0.2);
}

TEST(EnteringABattle, NamesTheDungeonOrTheFloor) {
    Battle game;
    game.set(keys::GameMode, "DailyDungeon");
    game.set(keys::dayofweek, 6);
    game.set(keys::DailyDungeon_Mode, 2);
    game.load(scenes::enter_combat);
    EXPECT_TRUE(game.shows("_DailyDungeonDesc_Sunday"));
    EXPECT_TRUE(game.shows("Hard"));
    // The scene uses up the chosen difficulty and leaves 0 in the save.
    EXPECT_EQ(game.saved(keys::DailyDungeon_Mode), 0);

    game.set(keys::GameMode, "Tower");
    game.set(keys::Current_Tower_Map_Index, 11);
    game.load(scenes::enter_combat);
    EXPECT_TRUE(game.shows("Floor 11"));
}

TEST(LeavingABattle, PresentsWhatWasOpenedOrThatNothingIsLeft) {
    // Story index 60 and floor 84 lie past the end of their modes, so a closing text takes the
    // place of the name. Story indices are shown one higher, floors as they are.
    for (const auto& [mode, key, index, words] :
         {std::tuple{"Story", keys::Current_Normal_Map_Index, 7, "Stage 8"},
          {"Story", keys::Current_Normal_Map_Index, 60, "NewStage_StoryFinished"},
          {"DailyDungeon", keys::Current_DailyDungeon_Map_Index, 1, "Brawlers' Pit  Normal"},
          {"DailyDungeon", keys::Current_DailyDungeon_Map_Index, 2, "Brawlers' Pit  Hard"},
          {"Tower", keys::Current_Tower_Map_Index, 83, "Floor 83"},
          {"Tower", keys::Current_Tower_Map_Index, 84, "NewStage_TowerFinished"}}) {
        Battle game;
        game.set(keys::GameMode, mode);
        game.set(key, index);
        game.load(scenes::exit_combat_to_new_stage);
        EXPECT_TRUE(game.shows(words)) << words;
        EXPECT_NEAR(game.find<platform::Camera>("CharacterCamera").viewport.size().x, 446.4, 0.1);
        game.press("Loading_Exit_Combat_NewStage.ComfirmButton");
        game.wait_for_scene(scenes::lobby, 0.1);
    }
}

TEST(LeavingABattle, TheOtherExitsReachTheLobbyByThemselves) {
    Battle game;
    // The draws are taken in this order, the character first and then the tip.
    game.rolls({136, 32});
    game.load(scenes::exit_combat);
    EXPECT_TRUE(game.shows("_Character_136"));
    EXPECT_TRUE(game.shows("_Tip_32"));
    game.call("Loading_ExitCombat.ShowRewardedAd");
    game.wait(0.1);
    EXPECT_EQ(game.scene(), scenes::lobby);
    EXPECT_TRUE(game.shows("advert.weapons"));

    game.restart();
    game.load("Loading_Exit_Combat_Dead");
    // wait_until() returns the time it took, so this also checks that the scene stays up for about
    // two seconds.
    EXPECT_NEAR(game.wait_until([&] { return game.scene() == scenes::lobby; }), 2, 0.1);
}

}  // namespace
}  // namespace test
