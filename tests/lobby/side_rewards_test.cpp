/*
 * Checks the rewards and links outside the battles: the lobby's boxes, packages, calendar and
 * fairy, and the achievements with their community links. Each test boots its own game, brings the
 * save, the settings or the clock to a chosen state, and reads the outcome from the save, the
 * cloud or the screen. A scene is loaded again after such a change where it has to take up the new
 * state. Rows and days within one test build on each other, since save and clock carry on.
 */
#include "platform/resources/settings.h"
#include "platform/services/clock.h"
#include "platform/services/services.h"
#include "quiet_lobby.h"

namespace {

using namespace std::chrono_literals;
using platform::SavedValue;
namespace keys = core::keys;

constexpr char daily_box[] = "Reward_Combat_Intro.Input_TimeRewadButton";
constexpr char trophy_box[] = "Reward_Combat_Intro.Press_StageClearReward";

/// Taps through the box window, and checks that it paid in the lobby's lots.
void empty_box(test::Game& game) {
    // The box's window keeps the corner out of reach. That the daily button can't be pressed shows
    // that a box has opened, and its return ends the loop below.
    EXPECT_FALSE(game.can_press(daily_box));
    EXPECT_GE(game.saved(keys::Prism), 20);
    EXPECT_GE(game.saved(keys::Iron), 21);
    EXPECT_GE(game.saved(keys::Gold), 1500);
    // The open button isn't there in every frame, so it is pressed only when it can be, until the
    // last reward is gone.
    game.wait_until([&] {
        if (game.can_press("Reward_Text.Open_Button")) {
            game.press("Reward_Text.Open_Button");
        }
        return game.can_press(daily_box);
    });
}

TEST(RewardCorner, TheDailyBoxOpensOnceADayAndOnlyOnline) {
    test::Game game;
    test::boot_quietly(game);
    game.load("Combat_Intro");
    game.network(false);
    game.press(daily_box);
    EXPECT_TRUE(game.shows("You need to connect network"));
    // The refused press must not have used up the day's box, as the same press has to succeed now.
    game.network(true);
    game.press(daily_box);
    // The cloud already knows that the box is spent before its rewards are tapped through.
    EXPECT_EQ(game.cloud("Can_EveryDayRewardGet"), SavedValue{false});
    empty_box(game);

    // One hour after the opening a press brings just a text. The second absence makes it 13 hours
    // in all, less than a full 24.
    game.leave_for(1h);
    game.press(daily_box);
    EXPECT_TRUE(game.shows("DailyReward_Desctiption"));
    game.leave_for(12h);
    EXPECT_TRUE(game.get("Reward_Combat_Intro.GoldBackGround_Time_2").flag());
}

TEST(RewardCorner, TheTrophyBoxTakesTenTrophies) {
    test::Game game;
    test::boot_quietly(game);
    game.set(keys::StageClearTrophy, 9);
    game.load("Combat_Intro");
    game.press(trophy_box);
    EXPECT_TRUE(game.shows("Clear More Stage"));

    // The save changes behind the lobby's back, so the lobby is loaded again to take up the tenth
    // trophy.
    game.set(keys::StageClearTrophy, 10);
    game.load("Combat_Intro");
    game.network(false);
    game.press(trophy_box);
    EXPECT_TRUE(game.shows("You need to connect network"));
    // The refusal offline has cost no trophies.
    EXPECT_TRUE(game.shows("10/10"));
    game.network(true);
    game.press(trophy_box);
    EXPECT_EQ(game.cloud("StageClearTrophy"), SavedValue{std::int64_t{0}});
    empty_box(game);
    EXPECT_TRUE(game.shows("0/10"));
}

TEST(RewardCorner, ABrokenBoxCostsNothing) {
    // Replaces both boxes' tables: the first is empty, and the second has an ItemID column but no
    // amounts.
    test::Game game{playtest::Options{},
                    {{"tables/RandomBox/TimeBonus.csv", ""},
                     {"tables/RandomBox/StageClear.csv", "ItemID\nGold\n"}}};
    test::boot_quietly(game);
    game.set(keys::StageClearTrophy, 10);
    game.load("Combat_Intro");
    game.press(daily_box);
    EXPECT_TRUE(game.shows("Box_Unavailable"));
    // Both boxes give the same message, so time passes between the presses for the second check to
    // see its own.
    game.wait(5);
    game.press(trophy_box);
    EXPECT_TRUE(game.shows("Box_Unavailable"));
    EXPECT_TRUE(game.can_press(daily_box));
    // One failure is noted for each table, while the day's flag and the ten trophies are kept. A
    // box must therefore be read successfully before its price is taken.
    EXPECT_EQ(game.failures().size(), 2);
    EXPECT_TRUE(game.saved(keys::Can_EveryDayRewardGet));
    EXPECT_EQ(game.saved(keys::StageClearTrophy), 10);
}

TEST(RewardCorner, PackagesPayOnceIn24HoursFor32Days) {
    test::Game game;
    test::boot_quietly(game);
    const platform::DateTime start = game.engine().clock().now();
    game.set(keys::BuyingDay_DailyRewardPackage, start);
    game.set(keys::BuyingDay_DailyRewardPackage2, start + 24h);
    // The hours add up, so the rows stand at 0, 23, 24, -24, 744, 768 and 792 hours from the
    // start. At 744 the first package's 32nd day begins; at 768 it is over, and the second, dated
    // a day later, pays its 100 Prism alone. At 792 both are over. The row that turns the clock
    // back pays nothing.
    for (const auto& [hours, prism, potions] : {std::tuple{0, 400, 10},
                                                {23, 0, 0},
                                                {1, 400, 10},
                                                {-48, 0, 0},
                                                {32 * 24, 400, 10},
                                                {24, 100, 0},
                                                {24, 0, 0}}) {
        SCOPED_TRACE(hours);
        // Emptied before the load, because the payment happens while the lobby loads and each row
        // checks that payment alone.
        game.set(keys::Prism, 0);
        game.set(keys::Potion, 0);
        game.clock(hours * 3600.0);
        game.load("Combat_Intro");
        EXPECT_EQ(game.saved(keys::Prism), prism);
        EXPECT_EQ(game.saved(keys::Potion), potions);
        EXPECT_EQ(game.can_press("Reward_Combat_Intro.Close_PackageDailyReward"), prism > 0);
        EXPECT_EQ(game.get("Reward_Combat_Intro.DailyRewardPotion_Ob").flag(), potions > 0);
    }
}

TEST(Calendar, OffersTheNextCellOnceIn24HoursAndStartsOverAfterTheLast) {
    constexpr char cell[] = "DailyReward_Unit.On_Button";
    test::Game game;
    test::boot_quietly(game);
    game.load("Combat_Intro");
    game.press("DailyCalendar.Open_Calendar");
    // There are 28 cells, so the 29th claim is the first of a new round: the count is 27 on day
    // 27, 0 on day 28 and 1 on day 29.
    for (int day = 1; day <= 29; ++day) {
        SCOPED_TRACE(day);
        // Alternates between the cell and the claim button, as either must be able to take the
        // reward.
        game.press(day % 2 == 0 ? cell : "DailyCalendar.Claim");
        EXPECT_EQ(game.saved(keys::DailyBonusCount), day % 28);
        // Stops half a minute early, when nothing may be claimed yet. The 30 seconds left are
        // shown as 0:01, so a begun minute counts as a whole one.
        game.clock(24 * 3600 - 30);
        game.frame();
        EXPECT_FALSE(game.can_press(cell) || game.can_press("DailyCalendar.Claim"));
        EXPECT_TRUE(game.shows("0:01"));
        game.clock(30);
        game.frame();
    }
    // The sums cover 29 claims, so the first cell's reward is in them twice.
    EXPECT_EQ(game.saved(keys::Gold), 310'000);
    EXPECT_EQ(game.saved(keys::Prism), 1200);
    game.press("UI_MapScean.Close_DailyRewardWindow");
    EXPECT_FALSE(game.can_press(cell));
}

TEST(Fairy, ShowsForEightSecondsInTwentyAlsoAfterABox) {
    test::Game game;
    test::boot_quietly(game);
    game.load("Combat_Intro");
    // Returns the time waited, so each measurement starts where the last one ended: 12 seconds
    // hidden and 8 shown make up the cycle of 20.
    const auto seconds_until = [&](bool shown) {
        return game.wait_until([&] { return game.object("Fairy").is_shown() == shown; });
    };
    EXPECT_NEAR(seconds_until(true), 12, 0.1);
    EXPECT_NEAR(seconds_until(false), 8, 0.1);
    EXPECT_NEAR(seconds_until(true), 12, 0.1);
    game.wait(1);
    game.press("EventManager.Pressed_Fairy");
    game.press("EventManager.Close_FairyWindow");
    // The fairy was pressed one second into its eight. The cycle ran on regardless, so the
    // remaining 7 seconds and the 12 hidden ones make 19.
    EXPECT_NEAR(seconds_until(true), 19, 0.2);

    game.press(daily_box);
    empty_box(game);
    // A box, unlike the fairy's own window, starts the cycle over, so the full 12 hidden seconds
    // follow.
    EXPECT_NEAR(seconds_until(true), 12, 0.1);
}

TEST(Achievements, ARowPaysEachEarnedGradeOnce) {
    constexpr char claim[] = "Achievement_Templet.Do_Achievement";
    test::Game game;
    game.boot();
    game.load("Achievement");
    EXPECT_FALSE(game.can_press(claim));

    // The saved index is one less than the count shown: 8 appears as 9 below. Nine is enough for
    // the first two grades but falls short of the 10 that the third asks for.
    game.set(keys::Clear_Normal_Map_Index, 8);
    for (const int grade : {1, 2}) {
        game.load("Achievement");
        game.press(claim);
        EXPECT_FALSE(game.can_press(claim));
        EXPECT_EQ(game.saved(keys::achievement_grade("Achievement_Story")), grade);
        EXPECT_EQ(game.saved(keys::Prism), 30 * grade);
    }
    game.load("Achievement");
    EXPECT_FALSE(game.can_press(claim));
    EXPECT_TRUE(game.shows("9 / 10"));

    game.set(keys::Clear_Normal_Map_Index, 59);
    game.set(keys::achievement_grade("Achievement_Story"), 8);
    game.set(keys::PetEvolutionSum_BestRecord, 1);
    game.load("Achievement");
    // The row that can be claimed now lies further down the list. Its button is out of reach until
    // the drag has brought it into view and the list has come to rest.
    EXPECT_FALSE(game.can_press(claim));
    game.drag({300, 1100}, {300, 250});
    game.wait(2);
    game.press(claim);
    EXPECT_EQ(game.saved(keys::achievement_grade("Achievement_Evolutions")), 1);
}

TEST(Community, OffersItsLinksOnlyWhenAPageIsSet) {
    test::Game game;
    game.boot();
    game.load("Achievement");
    EXPECT_FALSE(game.object("Community").is_shown());
    for (const std::string link : {"Google", "FaceBook", "Wiki", "Naver"}) {
        // The address differs in each round, so one left over from an earlier round can't satisfy
        // the check. It is set before the load, since the links are hidden on a page that was
        // loaded without it.
        const std::string address = "https://example.org/" + link;
        game.engine().settings().set("link.social_page", address);
        game.load("Achievement");
        game.drag({300, 1100}, {300, 250});
        game.wait(2);
        game.press("Community.Open_" + link);
        EXPECT_EQ(game.engine().services().links().last_opened(), address);
    }
}

}  // namespace
