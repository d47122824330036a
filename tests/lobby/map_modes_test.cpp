// The lobby's three modes: choosing a battle, entering it, and the stamina that it takes.

#include "core/parser.h"
#include "hub.h"
#include "platform/render/image.h"
#include "platform/services/clock.h"
#include "platform/widgets/grid.h"

namespace {

namespace keys = core::keys;
using namespace std::chrono_literals;
using test::Hub;

constexpr char battle[] = "loading_Enter_Combat";
// Dragging left moves the strip forward, 200 units to a stage: twice this from index 0 ends on
// index 2.
constexpr playtest::Point one_stage_on{-200, 0};
// A drag towards larger y climbs the tower, 78 units to a floor; a negative multiple goes down.
constexpr playtest::Point one_floor_up{0, 78};

TEST(ChapterStrip, ChoosesByDragAndTapAndRefusesStagesOutOfReach) {
    // With -1 nothing is cleared, and the chosen stage becomes -1 + 1 = 0, the first.
    Hub game{-1};
    game.arrive();
    EXPECT_TRUE(game.saved(keys::Check_Start));
    for (int index = 0; index < 5; ++index) {
        const auto& figure = *game.map().MapIcon[index]->find_downward<platform::Image>();
        // Red is 1 on the figure of the one stage in reach and 0 on the four that are still
        // locked.
        EXPECT_EQ(figure.color.r, index == 0 ? 1 : 0) << index;
    }

    game.pull(one_stage_on * 2.0f);
    // Saved indices count from zero and the names on screen from one, so index 2 reads Stage3.
    EXPECT_EQ(game.saved(keys::Current_Normal_Map_Index), 2);
    EXPECT_EQ(game.reads("MapNumber"), "Stage3");
    EXPECT_TRUE(game.shows("_Mapname_3"));
    EXPECT_TRUE(game.map().Fever->is_shown());
    EXPECT_EQ(game.map().MapIcon[2]->scale().x, 1);
    EXPECT_LT(game.map().MapIcon[1]->scale().x, 1);

    game.tap(Hub::point_of(*game.map().MapIcon[1]) - playtest::Point{0, 50});
    game.wait(0.5);
    EXPECT_EQ(game.saved(keys::Current_Normal_Map_Index), 1);
    EXPECT_FALSE(game.map().Fever->is_shown());
    // Index 1 can be chosen but not entered, because index 0 is not cleared. The refusal must come
    // before any stamina is taken.
    game.press_own("EnterStage");
    EXPECT_TRUE(game.shows("Clear Previous Stage"));
    EXPECT_EQ(game.saved(keys::StoryStamina), 8);
}

TEST(ChapterStrip, TravelsBothWaysForFree) {
    Hub game{3};
    game.arrive();
    // Stages 0 to 4 belong to chapter 0 and stage 5 opens chapter 1. The Hub starts on 3 + 1 = 4,
    // so one pull forward runs off the chapter's end, and the second case pulls back from 5 to 4.
    // The cases depend on each other and must stay in this order.
    for (const auto& [way, chapter, stage] : {std::tuple{1.0f, 1, 5}, {-1.0f, 0, 4}}) {
        game.pull(one_stage_on * way);
        EXPECT_TRUE(game.shows("Lobby_Travel"));
        // While the travel prompt is up, the same button changes the chapter instead of starting a
        // battle, which is why the stamina is still 8 at the end.
        game.press_own("EnterStage");
        EXPECT_EQ(game.map().CurrentStageIntro, chapter);
        EXPECT_EQ(game.map().CurrentMapIndex, stage);
        EXPECT_NEAR(game.map().NextBackgroundImage->world_rect().size().x, 1900, 1);
    }
    EXPECT_EQ(game.saved(keys::StoryStamina), 8);
}

TEST(ChapterStrip, StartsNoBattleBeyondEitherEndOfTheStory) {
    // Stage index 59 is the last, so the next one chosen is 60, which does not exist.
    Hub game{59};
    game.arrive();
    game.press_own("EnterStage");
    EXPECT_TRUE(game.shows("Challenge Infinity Tower"));

    // Not even while it glides back to a stage that it has not yet chosen.
    for (const auto& [beyond, nearest_icon] : {std::pair{60, 4}, {-1, 0}}) {
        game.set(keys::Current_Normal_Map_Index, beyond);
        game.arrive();
        game.map().ChangeMapIcon(nearest_icon);
        game.wait(0.07);
        // The wait above must be shorter than the glide. If the index had already been corrected
        // to 59 or 0, the entry below would be allowed and the case would prove nothing, so the
        // test stops here instead.
        ASSERT_EQ(game.saved(keys::Current_Normal_Map_Index), beyond);
        game.map().EnterStage();
        game.wait(1);
        EXPECT_EQ(game.scene(), "Combat_Intro");
    }
}

TEST(StoryEntry, TakesOnePointAndIsNeverRefused) {
    Hub game{2};
    // The last case enters with no points at all: the story lets the player in and the count stays
    // at 0 instead of going negative.
    for (const auto& [before, after] : {std::pair{8, 7}, {1, 0}, {0, 0}}) {
        game.set(keys::StoryStamina, before);
        game.arrive();
        game.map().EnterStage();
        // A second call before the scene changes must not be charged again: 8 becomes 7, not 6.
        game.map().EnterStage();
        game.wait_for_scene(battle);
        EXPECT_EQ(game.saved(keys::StoryStamina), after);
    }
}

TEST(StoryEntry, KeepsTheStageThatItAllowed) {
    // Stage 1 is cleared, so 2 is open and 3 is not. The battle must start with 2 saved, even
    // though the strip has just moved to icon 3.
    Hub game{1};
    game.arrive();
    game.map().ChangeMapIcon_Imediate(3);  // as a glide does, at the end of the frame before a tap
    game.map().EnterStage();
    game.wait_for_scene(battle);
    EXPECT_EQ(game.saved(keys::Current_Normal_Map_Index), 2);
}

TEST(Modes, OpenAsTheStoryReachesThem) {
    for (const auto& [mode, opens_at, refusal] :
         {std::tuple<std::string, int, std::string>{"DailyDungeon", 19, "NeedClearStage20"},
          {"Tower", 34, "NeedClearStage35"}}) {
        // opens_at is a zero-based index, so 19 stands for stage 20. The Hub starts one stage
        // short, at 18, to meet the refusal first.
        Hub game{opens_at - 1};
        game.arrive();
        game.press_own("Active_" + mode);
        EXPECT_TRUE(game.shows(refusal));
        EXPECT_EQ(game.saved(keys::GameMode), "Story");

        // The scene is not loaded again after this, so the button has to look at the save when it
        // is pressed.
        game.set(keys::Clear_Normal_Map_Index, opens_at);
        game.press_own("Active_" + mode);
        EXPECT_EQ(game.saved(keys::GameMode), mode);
        EXPECT_FALSE(game.can_press("UI_MapScean.EnterStage"));
        game.press_own("Active_Story");
        EXPECT_TRUE(game.can_press("UI_MapScean.EnterStage"));
    }
}

TEST(DailyDungeon, IsEnteredOnceADayWithANetwork) {
    // The hour is 23, so the single hour away further down crosses midnight into Monday.
    Hub game{20, {.clock = {2027, 1, 10, 23}}};  // a Sunday
    // Dungeons are numbered three to a day with Monday first: 3 * day + mode. Sunday is day 6, so
    // its easy one is 18, and its box is the one hidden below.
    game.set(keys::daily_dungeon_cleared(18), true);
    game.set(keys::GameMode, "DailyDungeon");
    game.arrive();
    EXPECT_TRUE(game.shows("_DailyDungeonDesc_Sunday"));
    EXPECT_FALSE(game.map().DailyDungeon_Box[0]->is_shown());
    EXPECT_TRUE(game.map().DailyDungeon_Box[1]->is_shown());

    game.press_own("Button_DailDungeon_Hard");
    game.network(false);
    game.press_own("Go_Daily");
    // A refusal for want of a network must not use up the day's entry, since the same button
    // succeeds once the network is back.
    EXPECT_TRUE(game.shows("You need to connect network"));
    game.network(true);
    game.press_own("Go_Daily");
    EXPECT_EQ(game.scene(), battle);
    // Sunday's hard dungeon: 3 * 6 + 2 = 20.
    EXPECT_EQ(game.saved(keys::Current_DailyDungeon_Map_Index), 20);

    game.arrive();
    // The difficulty chosen before the battle is still selected on return.
    EXPECT_TRUE(game.map().DailyDungeon_Select_BackGround[2]->is_shown());
    EXPECT_FALSE(game.map().DailyDungeon_Select_BackGround[0]->is_shown());
    game.press_own("Button_DailDungeon_Easy");
    EXPECT_EQ(game.saved(keys::DailyDungeon_Mode), 0);
    game.press_own("Go_Daily");
    // The day's entry is shared by the three difficulties, so switching to easy does not give
    // another.
    EXPECT_TRUE(game.shows("CanEnterDaily"));

    game.leave_for(1h);
    EXPECT_EQ(game.reads("DailyDungeonStamina"), "1/1");
    game.press_own("Button_DailDungeon_Normal");
    game.press_own("Go_Daily");
    // Monday is day 0 and normal is mode 1: 3 * 0 + 1 = 1.
    EXPECT_EQ(game.saved(keys::Current_DailyDungeon_Map_Index), 1);
    EXPECT_EQ(game.saved(keys::dayofweek), 0);
}

// The keys are set before the scene loads, so that it opens in the tower at the right floor. The
// extra second gives the list time to rest before positions are compared or it is dragged.
void arrive_at_tower(Hub& game, int floors_cleared) {
    game.set(keys::Clear_Tower_Map_Index, floors_cleared);
    game.set(keys::GameMode, "Tower");
    game.arrive();
    game.wait(1);
}

TEST(Tower, OpensOnTheNextFloorAndEntersOnlyOpenOnes) {
    Hub game{40};
    arrive_at_tower(game, 9);
    // With 9 floors cleared the next is floor 10, whose reward is in row 9 of the table, as rows
    // count from zero.
    EXPECT_EQ(game.reads("Tower_FloorName"), "Floor 10");
    EXPECT_EQ(game.reads("Reward_Value"),
              game.map().Parser->Map_Tower_List[9].written("Reward_Prism"));
    EXPECT_EQ(game.map().Tower_Grid->object().children().size(), 88u);
    // The child named 16 carries floor 10 here. It must stand level with the marker, and as a
    // fifth floor it has a look of its own; 17 is floor 11 and still locked.
    EXPECT_NEAR(game.object("16").world_position().y, game.object("ChosenFloor").position().y, 1);
    EXPECT_TRUE(game.object("16").find_below("FifthOpen")->is_shown());
    EXPECT_TRUE(game.object("17").find_below("Locked")->is_shown());

    game.pull(one_floor_up);
    EXPECT_EQ(game.reads("Tower_FloorName"), "Floor 11");
    game.press_own("Go_Tower");
    EXPECT_TRUE(game.shows("Clear Previous Stage"));
    EXPECT_EQ(game.saved(keys::TowerStamina), 3);

    // Three floors down from 11 is floor 8. The saved index is the floor's own number, not a table
    // row.
    game.pull(one_floor_up * -3.0f);
    game.press_own("Go_Tower");
    EXPECT_EQ(game.scene(), battle);
    EXPECT_EQ(game.saved(keys::Current_Tower_Map_Index), 8);
    EXPECT_EQ(game.saved(keys::TowerStamina), 2);
}

TEST(Tower, HasNoBattleInItsBaseOrAboveItsTop) {
    Hub game{40};
    // With 0 cleared the list opens on floor 1, and one pull down reaches the base, floor 0. With
    // 83 cleared it opens on 84, already above the last battle, so that case needs no drag.
    for (const auto& [cleared, floors_up, floor] : {std::tuple{0, -1.0f, 0}, {83, 0.0f, 84}}) {
        arrive_at_tower(game, cleared);
        game.pull(one_floor_up * floors_up);
        EXPECT_EQ(game.map().CurFloor, floor);
        game.press_own("Go_Tower");
        EXPECT_EQ(game.scene(), "Combat_Intro");
    }
}

TEST(Stamina, ReturnsWithTheClock) {
    struct Case {
        std::chrono::seconds away;
        std::string story, tower;
    };
    Hub game{40};
    game.arrive();
    // A clock set back must give nothing. A story point is not yet due after 299 seconds, while 11
    // minutes bring two; tower points take hours. The last row shows both counts stopping at their
    // limits, 8 and 3, however long the absence.
    for (const Case& each : std::vector<Case>{{-9h, "0/8", "0/3"},
                                              {299s, "0/8", "0/3"},
                                              {11min, "2/8", "0/3"},
                                              {8h, "8/8", "1/3"},
                                              {20h, "8/8", "2/3"},
                                              {99h, "8/8", "3/3"}}) {
        game.set(keys::StoryStamina, 0);
        game.set(keys::TowerStamina, 0);
        // Each case moves the clock, so the starting times are set anew from the present;
        // otherwise one case's absence would count towards the next.
        game.set(keys::StartStoryStamina, game.engine().clock().now());
        game.set(keys::StartTowerStamina, game.engine().clock().now());
        game.arrive();
        game.clock(static_cast<double>(each.away.count()));
        game.frame();
        EXPECT_EQ(game.reads("StoryStamina_Green"), each.story) << each.away.count();
        EXPECT_EQ(game.reads("TowerStamina"), each.tower) << each.away.count();
    }
}

TEST(Stamina, IsRefilledForPrism) {
    Hub game{40};
    // The two refills together cost 200. Starting from 199, the story's succeeds and the tower's
    // falls one short, until a single prism is added below.
    game.set(keys::Prism, 199);
    game.set(keys::StoryStamina, 2);
    game.set(keys::TowerStamina, 0);
    game.arrive();
    game.press_own("Open_StoryStamina_Ob");
    game.press_own("Recovery_StoryStamina");
    EXPECT_TRUE(game.shows("RecoveryStoryStamina"));
    EXPECT_EQ(game.reads("StoryStamina"), "8/8");

    game.press_own("Active_Tower");
    game.press_own("Go_Tower");
    // This window was not opened by hand: pressing Go_Tower without stamina brought it up in place
    // of a battle.
    game.press_own("Recovery_TowerStamina");
    EXPECT_TRUE(game.shows("NotEnoughPrism"));
    EXPECT_EQ(game.saved(keys::TowerStamina), 0);
    game.press_own("Close_TowerStamina_Ob");

    game.set(keys::Prism, game.saved(keys::Prism) + 1);
    game.press_own("Open_TowerStamina_Ob");
    game.press_own("Recovery_TowerStamina");
    EXPECT_EQ(game.saved(keys::TowerStamina), 3);
    EXPECT_EQ(game.saved(keys::Prism), 0);
    // With the stamina full again the button is disabled, so a second tap cannot spend more prism.
    EXPECT_FALSE(game.can_press("UI_MapScean.Recovery_TowerStamina"));
}

}  // namespace
