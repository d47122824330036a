/*
 * Checks the title scene: starting anew or going on, the developer's tools, the choice of
 * language, and what a returning player is paid for logging in and for the time away. The tests
 * about absence keep one game, move its clock and load the title again, so the save carries the
 * state from visit to visit. Check_Start in the save marks a player who has reached the lobby, and
 * the tests set it by hand to save the way there. The last test puts a local server in the time
 * server's place.
 */
#include "core/keys.h"
#include "platform/resources/localisation.h"
#include "platform/resources/settings.h"
#include "platform/services/cloud_store.h"
#include "platform/services/offer_wall.h"
#include "platform/services/services.h"
#include "platform/services/time_server.h"
#include "support/game.h"
#include "support/loopback_server.h"

namespace {

using namespace std::chrono_literals;
using platform::DateTime;
namespace keys = core::keys;

/// Keeps the title's tests out of the battle.
const test::Files no_battle{{"scenes/loading_Enter_Combat.xml", "<Scene/>"}};

/// Comes back to the title after a while, and waits for its windows.
void revisit(test::Game& game, std::chrono::seconds absence) {
    // The clock moves before the load, because the title settles the absence while it loads. A
    // negative absence turns the clock back.
    game.clock(static_cast<double>(absence.count()));
    game.load("Title");
    game.wait(0.5);
}

std::string language_of(const test::Game& game) {
    return std::string{game.engine().localisation().language().name};
}

TEST(Title, StartsAnewUntilTheLobbyHasBeenReached) {
    test::Game game{playtest::Options{}, no_battle};
    game.boot();
    for (const char* handler : {"Title.Do_Continue", "Title.Open_NewGame", "Title.Do_Test",
                                "Title.Go_Combat", "Title.Test_SaveCloud"}) {
        EXPECT_FALSE(game.can_press(handler)) << handler;
    }
    game.clock(60);
    game.press("Title.Button_Game");
    // One press puts the button out of reach, so a second tap can't start the game twice.
    EXPECT_FALSE(game.can_press("Title.Button_Game"));
    EXPECT_NEAR(game.wait_until([&] { return game.scene() == "loading_Enter_Combat"; }), 0.4, 0.05);
    // The clock went on a minute before the press, so a date taken at the boot would be too early
    // to pass.
    EXPECT_GE(game.saved(keys::StartStamina), DateTime(2027, 1, 4, 12, 1));
    EXPECT_EQ(game.cloud("CheckCloud_DailyRewardPackage"), platform::SavedValue{false});
    // Entering the battle doesn't count as reaching the lobby. The save is still taken for an
    // unstarted one, which is why the gold set next is gone after the restart.
    EXPECT_FALSE(game.save("Check_Start"));

    game.set(keys::Gold, 500);
    game.restart();
    game.boot();
    EXPECT_EQ(game.saved(keys::Gold), 0);
    const DateTime first_default = game.saved(keys::StartStamina);
    game.clock(60);
    game.press("Title.Button_Game");
    EXPECT_EQ(game.saved(keys::StartStamina), first_default) << "set only once an install";
}

TEST(Title, AReturningPlayerGoesOnOrIsAskedBeforeStartingOver) {
    test::Game game{playtest::Options{}, no_battle};
    game.boot();
    game.set(keys::Check_Start, true);
    game.set(keys::Gold, 500);
    // Neither way into the lobby may depend on the network. The unchanged gold shows that nothing
    // was reset on the way.
    game.network(false);
    for (const char* handler : {"Title.Button_Game", "Title.Do_Continue"}) {
        game.load("Title");
        game.press(handler);
        game.wait_for_scene("Combat_Intro");
        EXPECT_EQ(game.saved(keys::Gold), 500);
    }

    game.load("Title");
    // The button that starts over is reachable only once the question has been opened, and closing
    // the question must leave the save as it is.
    EXPECT_FALSE(game.can_press("Title.AtFirst"));
    game.press("Title.Open_NewGame");
    game.press("Title.Close_NewGame");
    EXPECT_EQ(game.saved(keys::Gold), 500);
    game.press("Title.Open_NewGame");
    game.press("Title.AtFirst");
    game.wait_for_scene("loading_Enter_Combat");
    EXPECT_EQ(game.saved(keys::Gold), 0);
}

TEST(Title, OffersItsToolsToADeveloper) {
    test::Game game{{.developer = true}, no_battle};
    game.boot();
    game.press("Title.Test_SaveCloud");
    EXPECT_TRUE(game.shows("세이브"));
    game.press("Title.Test_LoadCloud");
    EXPECT_TRUE(game.shows("바보"));
    // Written after the load was pressed. The text appears some five seconds later with no further
    // press, so the tool has to read the cloud again by itself.
    game.engine().services().cloud().set_text("Test_Cloud_1", "late");
    EXPECT_NEAR(game.wait_until([&] { return game.shows("late"); }), 5, 0.1);

    game.press("Title.Prepare_Tapjoy");
    game.wait(0.1);
    EXPECT_TRUE(game.engine().services().offer_wall().is_connected());
    game.press("Title.Do_Test");
    game.wait_for_scene("Combat_Intro");
    EXPECT_EQ(game.saved(keys::Gold), 10'000'000);
    // The handlers are called directly, as this test never opens the options window.
    game.call("Option_Intro.SaveCloud");
    game.set(keys::Gold, 0);
    game.call("Option_Intro.LoadCloud");
    EXPECT_EQ(game.saved(keys::Gold), 10'000'000) << "the set-up is within what a backup allows";
}

TEST(Title, SpeaksTheDevicesLanguageUntilThePlayerPicksOne) {
    // The device's name for a language may differ from the game's, as with ChineseTraditional. A
    // name without a match falls back to English, even ChineseSimplified, although Chinese is
    // known.
    for (const auto& [device, expected] : {std::pair{"Thai", "Thai"},
                                           {"ChineseTraditional", "Chinese(Traditional)"},
                                           {"Chinese", "Chinese"},
                                           {"ChineseSimplified", "English"}}) {
        test::Game game{{.language = device}};
        game.boot();
        EXPECT_EQ(language_of(game), expected);
    }

    test::Game game{{.language = "German"}};
    game.boot();
    game.press("Title.Open_Language");
    // The buttons are pressed by position, so the selector must list the languages in the order of
    // platform::languages().
    int button = 0;
    for (const platform::Language& language : platform::languages()) {
        EXPECT_TRUE(game.shows(language.own_name));
        game.press("LanguageSelector.Choose", button++);
        EXPECT_EQ(language_of(game), language.name);
    }
    game.press("Title.Close_Language");
    EXPECT_TRUE(game.can_press("Title.Button_Game"));
    // The loop leaves the last language chosen, and coming back has to keep it and not return to
    // the device's.
    game.leave_for(1s);
    EXPECT_EQ(language_of(game), platform::languages().back().name);
}

TEST(Title, TheSpareLoaderHoldsItsSceneBack) {
    test::Game game{R"(<Object name="Bar" use="ui/bar" value="0.5"/>
                       <Title_Loading name="Loader" slider="@Bar"/>)"};
    // The bar starts at 0.5, so a different value shows that the loader moved it. Being done must
    // not change the scene: IsDone is set while the game is still outside the title.
    game.wait(2);
    EXPECT_TRUE(game.get("Title_Loading.IsDone").flag());
    EXPECT_NE(game.get("Title_Loading.slider").number(), 0.5f);
    EXPECT_NE(game.scene(), "Title");
}

TEST(LoginRewards, SevenDaysPayOnceEachHoweverFarApart) {
    test::Game game;
    game.boot();
    game.wait(0.5);
    EXPECT_TRUE(game.can_press("Title.Button_Game")) << "a first visit opens no window";
    game.set(keys::Check_Start, true);

    const std::pair<const char*, int> rewards[] = {
        {"Prism", 100},    {"Iron", 1100},           {"Character_257_Own", 1}, {"Pet_4_Own", 1},
        {"Gold", 200'000}, {"Character_233_Own", 1}, {"Weapon_19_Own", 1}};
    // Counts from 1 inside the loop, as the trace increases it before use. The absence before each
    // reward is that many days, from 24 hours to 168, so skipped days must not break the run.
    int day = 0;
    for (const auto& [name, amount] : rewards) {
        SCOPED_TRACE(++day);
        revisit(game, 24h * day);
        const platform::Key<int> key{name};
        // Read after the visit, because the visit itself already pays iron for the absence, which
        // must not be mixed up with the second day's reward of iron.
        const int before = game.saved(key);
        // Presses a wrong day, the right one twice, and the wrong one again; one of the four may
        // pay. On day 3 the wrong day is 4, and on day 7 it wraps round to 1.
        for (const int pressed : {day % 7 + 1, day, day, day % 7 + 1}) {
            game.press(fmt::format("Title_DailyRewards.Button_{}Day", pressed));
        }
        EXPECT_EQ(game.saved(key), before + amount);
        EXPECT_EQ(game.saved(keys::GetDayCount), day + 1);
        EXPECT_TRUE(game.shows("GetDaily_Title"));
        game.press("Title_DailyRewards.Close_Window");
        game.press("Title_DailyRewards.Close_Window_AutoRewards");
        game.press("Title_DailyRewards.Close_ShopWindow");

        // Still the same date, so neither the login rewards nor the event window may open.
        revisit(game, 1min);
        EXPECT_FALSE(game.get("Title_DailyRewards.DailyRewars_Title").flag());
        EXPECT_FALSE(game.get("Title_DailyRewards.Event_Window").flag());
    }
    // The pet from the fourth day is equipped as well as owned, and is recorded under Pet_Equip
    // alone.
    EXPECT_EQ(game.saved(keys::Pet_Equip), "Pet_4");
    EXPECT_FALSE(game.save("SelectedPet"));

    // All seven days have been claimed, so a new day brings the event window without the login
    // rewards.
    revisit(game, 24h);
    EXPECT_FALSE(game.get("Title_DailyRewards.DailyRewars_Title").flag());
    EXPECT_TRUE(game.get("Title_DailyRewards.Event_Window").flag());
}

TEST(LoginRewards, ANewDayIsAnotherDayOfTheMonth) {
    test::Game game;  // from 4 January
    game.boot();
    game.wait(0.5);
    game.set(keys::Check_Start, true);
    const auto claimable = [&] { return game.get("Title_DailyRewards.DailyRewars_Title").flag(); };

    // Counted from 4 January, 27 days lead to the 31st. The next day has the lower number 1, so
    // the days must be compared for being different and not for being later.
    revisit(game, 24h * 27);
    game.press("Title_DailyRewards.Button_1Day");  // on the 31st
    revisit(game, 24h);
    EXPECT_TRUE(claimable()) << "the 1st of the next month";
    game.press("Title_DailyRewards.Button_2Day");
    // February 2027 has 28 days, so this is 1 March. The day of the month equals that of the last
    // claim, and the reward is held back although four weeks have passed.
    revisit(game, 24h * 28);
    EXPECT_FALSE(claimable()) << "the 1st of the month after";
    EXPECT_EQ(game.saved(keys::GetDayCount), 3);
}

TEST(OfflineIron, OneForEachFullHalfMinuteAndNoneForAClockSetBack) {
    test::Game game;
    game.boot();
    game.wait(0.5);
    game.set(keys::Check_Start, true);
    // Once the clock is put right again, only the time after the last payment counts.
    for (const auto& [away, iron, span] : {std::tuple{7205s, 240, "2 : 0 : 5"},
                                           {29s, 0, "0 : 0 : 29"},
                                           {-3600s, 0, "0 : 0 : 0"},
                                           {3629s, 1, "0 : 0 : 30"}}) {
        // Set anew for each row, so a row shows its own payment and not a running total.
        game.set(keys::Iron, 1000);
        // 7205 seconds hold 240 full half-minutes, and the 5 left over aren't carried on: the 29
        // seconds after them pay nothing. Turning the clock back must not move the time of the
        // last payment. From there, -3600 and 3629 leave 29 seconds, and the half-second waits of
        // two visits bring them to 30, which pays one.
        revisit(game, away);
        EXPECT_EQ(game.saved(keys::Iron), 1000 + iron);
        EXPECT_TRUE(game.shows(span));
    }
}

TEST(LoginRewards, GoByTheTimeServerAndWaitWhenItFails) {
    const std::string date = "Sat, 09 Jan 2027 08:00:00 GMT";
    test::Game game;
    game.boot();
    game.wait(0.5);
    game.set(keys::Check_Start, true);
    /// Gives the seconds that the title was held for.
    const auto visit = [&](const std::string& head) {
        // The server lives for a single visit, and its address is set before the title loads,
        // since that is when the time is asked for.
        const test::LoopbackServer server{head};
        game.engine().settings().set("time_server", server.address());
        // Measured on the steady clock, as the game's own clock is made to jump by a day in
        // between.
        const auto asked = std::chrono::steady_clock::now();
        revisit(game, 24h);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
    };
    const double time_out = std::chrono::duration<double>(platform::TimeServer::time_out).count();

    // The time of the last visit that counted. A failed answer must leave it alone, or the absence
    // would be lost without being paid.
    const DateTime first_visit = game.saved(keys::AutoRewardsTime_Title);
    // Four ways to fail: an error status despite a good date, no date at all, a date that can't be
    // read, and silence.
    for (const std::string& head :
         {"HTTP/1.1 500 Broken\r\nDate: " + date, std::string{"HTTP/1.1 200 OK"},
          std::string{"HTTP/1.1 200 OK\r\nDate: soon"}, std::string{}}) {
        const double held = visit(head);
        // A silent server holds the title until the time-out, and not much longer.
        if (head.empty()) {
            EXPECT_GE(held, time_out * 0.9);
            EXPECT_LE(held, time_out + 1.5);
        } else {
            EXPECT_LT(held, time_out * 0.5) << head;
        }
        EXPECT_TRUE(game.can_press("Title.Button_Game")) << head;
        EXPECT_EQ(game.saved(keys::AutoRewardsTime_Title), first_visit) << head;
        // Even a direct call must pay nothing. The sum covers both kinds of payment, the first
        // day's Prism and the iron for the absence.
        game.call("Title_DailyRewards.Button_1Day");
        EXPECT_EQ(game.saved(keys::Prism) + game.saved(keys::Iron), 0) << head;
    }

    // Five visits of a day each have brought the game's clock to about noon on 9 January, while
    // the server says 08:00. The text therefore shows which of the two was used.
    visit("HTTP/1.1 200 OK\r\nDate: " + date);
    EXPECT_EQ(game.get("Title_DailyRewards.InternetTime").text(),
              DateTime::parse_http(date)->iso());
    game.press("Title_DailyRewards.Button_1Day");
    EXPECT_EQ(game.saved(keys::DailyRewardCheckTime_Title), DateTime::parse_http(date));
    // The absence is paid now, at the first visit that got a usable answer.
    EXPECT_GT(game.saved(keys::Iron), 0);
}

}  // namespace
