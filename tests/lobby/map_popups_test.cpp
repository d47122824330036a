// The lobby's popups, links and rankings.

#include "hub.h"
#include "platform/resources/settings.h"
#include "platform/services/clock.h"
#include "platform/services/services.h"

namespace {

namespace keys = core::keys;
using test::Hub;
using testing::ElementsAre;

// Gives the names in the fixed order of the list, so a comparison with a single name also fails
// when a second popup is open beneath it.
std::vector<std::string> open_popups(const Hub& game) {
    std::vector<std::string> open;
    for (const char* name : {"NewWeapon", "NewPet", "PackageWindow", "FanPageThanks",
                             "FanPageInvitation", "ReviewInvitation"}) {
        if (game.object(name).is_shown()) {
            open.emplace_back(name);
        }
    }
    return open;
}

TEST(Popups, OnlyTheMostImportantIsShown) {
    const std::vector<std::string> by_priority{"NewWeapon", "NewPet", "PackageWindow",
                                               "FanPageInvitation", "ReviewInvitation"};
    // Each round takes away the cause of the popup before it and leaves the later ones in place.
    // In round 2, for instance, there is no new weapon or pet, but the package and both
    // invitations are waiting, and the package must win.
    for (int first = 0; first < std::ssize(by_priority); ++first) {
        // Clearing index 19 brings a story weapon; 18 does not.
        Hub game{first == 0 ? 19 : 18};
        game.set(keys::Get_NewPet, first <= 1);
        game.set(keys::NewPetIndex, 0);
        if (first <= 2) {
            game.set(keys::BuyingDay_DailyRewardPackage, game.engine().clock().now());
        }
        game.set(keys::GoFacebook, first > 3);
        game.set(keys::GoReview, false);
        // Rolls this high make an invitation come by chance, so the two lowest in rank are real
        // competitors in the earlier rounds.
        game.rolls({99, 99});
        game.arrive();
        EXPECT_THAT(open_popups(game), ElementsAre(by_priority[first]));
    }
}

TEST(Invitations, ComeAtMilestonesOrByChance) {
    struct Case {
        bool review;
        int cleared;
        bool shown_last_time;
        int roll;
        bool invited;
    };
    Hub game{0};
    // At a milestone, 1 for the fan page and 11 for the review, even a roll of 1 invites, unless
    // the invitation was shown last time. Elsewhere the roll decides: 94 fails and 95 succeeds.
    // The review also ignores luck at 6 and 15, where 99 is not enough, but at 16 a roll of 95
    // will do.
    for (const Case& each : std::vector<Case>{{false, 1, false, 1, true},
                                              {false, 1, true, 94, false},
                                              {false, -1, false, 94, false},
                                              {false, -1, false, 95, true},
                                              {true, 6, false, 99, false},
                                              {true, 11, false, 1, true},
                                              {true, 15, false, 99, false},
                                              {true, 16, true, 94, false},
                                              {true, 16, true, 95, true}}) {
        SCOPED_TRACE(testing::Message() << each.review << ' ' << each.cleared << ' ' << each.roll);
        const auto& shown_key = each.review ? keys::ReviewPL : keys::FacebookPL;
        game.set(keys::Clear_Normal_Map_Index, each.cleared);
        // The other invitation is marked as done, so that any popup counted below belongs to the
        // one being tested.
        game.set(keys::GoFacebook, each.review);
        game.set(keys::GoReview, !each.review);
        game.set(shown_key, each.shown_last_time);
        game.rolls({each.roll});
        game.arrive();
        EXPECT_EQ(open_popups(game).size(), each.invited ? 1u : 0u);
        // The key records this arrival and not the past: it returns to false when no invitation
        // came, which lets the next milestone count again.
        EXPECT_EQ(game.saved(shown_key), each.invited);
    }
}

TEST(Invitations, TheFanPagePaysOnceAndAtOnce) {
    Hub game{1};
    game.set(keys::GoFacebook, false);
    game.arrive();
    game.press_own("Button_FacebookGoWindow");
    // The prism is there as soon as the link is pressed, before the reward window is closed.
    EXPECT_EQ(game.saved(keys::Prism), 100);
    EXPECT_TRUE(game.saved(keys::GoFacebook));
    // Called directly because a press needs a button that can be reached. Even so, a second call
    // must not pay another 100.
    game.map().Button_FacebookGoWindow();
    game.wait(1);
    game.press_own("Close_FacebookWindow_Reward");
    EXPECT_EQ(game.saved(keys::Prism), 100);
}

TEST(Invitations, TheReviewEndsWithEitherAnswerButNotWithClosing) {
    Hub game{11};
    for (const auto& [answer, ended] :
         {std::pair{"Close_ReviewWindow", false}, {"Do_NoReview", true}, {"Go_Review", true}}) {
        // The Hub is shared by the three answers, so what the last one saved is undone first. With
        // ReviewPL false, index 11 is a milestone and the invitation comes without depending on a
        // roll.
        game.set(keys::GoReview, false);
        game.set(keys::ReviewPL, false);
        game.arrive();
        game.press_own(answer);
        // Merely closing leaves the question open for another time, while declining and accepting
        // both settle it for good.
        EXPECT_EQ(game.saved(keys::GoReview), ended) << answer;
        EXPECT_THAT(open_popups(game), testing::IsEmpty());
    }
}

TEST(Links, DependOnTheDevicesLanguage) {
    for (const auto& [language, offered, withheld, setting] :
         {std::array<std::string, 4>{"Korean", "Go_Naver", "GoFacebook", "link.community_page"},
          {"English", "GoFacebook", "Go_Naver", "link.fan_page"}}) {
        Hub game{2, {.language = language}};
        // The setting is replaced before the lobby loads, so the test knows which address to
        // expect for each language.
        game.engine().settings().set(setting, "https://example.org/page");
        game.arrive();
        EXPECT_FALSE(game.can_press("UI_MapScean." + withheld));
        game.press_own(offered);
        EXPECT_EQ(game.engine().services().links().last_opened(), "https://example.org/page");
        // The plain link pays nothing, unlike the fan page's invitation.
        EXPECT_EQ(game.saved(keys::Prism), 0);
    }
}

TEST(RankWindow, LeadsToScoresStatusAndTheTrailer) {
    Hub game{2};
    // Three copies of one card count once. With Character_358 that makes two, and Character_3001
    // must not raise it to three.
    game.set(keys::owned("Character_0"), 3);
    game.set(keys::owned("Character_358"), 1);
    // A tamed monster's row follows the cards, and is no card of the collection.
    game.set(keys::owned("Character_3001"), 1);
    game.arrive();
    // Each way ends in a list that is closed before the next begins. The third leaves the status
    // and achievement windows open, and the fourth starts from there, so their order matters.
    for (const auto& way : std::vector<std::vector<const char*>>{
             {"Open_RankWindow", "Go_Rank"},
             {"Open_RankWindow", "Go_Achivement"},
             {"Open_RankWindow", "Go_Status", "Open_Achivement", "Show_LeaderBoard"},
             {"Close_Achivement", "Open_Achivement", "Show_Achievements"}}) {
        for (const char* handler : way) {
            game.press_own(handler);
        }
        game.press("RecordList.close");
    }
    EXPECT_EQ(game.engine().services().game_service().best_score("owned_characters"), 2);

    // The windows left by the last way are closed from the top down before the rank window is
    // opened again.
    for (const char* handler :
         {"Close_Achivement", "Close_Status", "Open_RankWindow", "Open_AdsWindow"}) {
        game.press_own(handler);
    }
    game.network(false);
    game.press_own("ShowAd");
    EXPECT_FALSE(game.map().OK_Internet());
    game.network(true);
    game.press_own("ShowAd");
    // While the trailer runs the button cannot be pressed again; the way to the store appears when
    // it is over.
    EXPECT_FALSE(game.can_press("UI_MapScean.ShowAd"));
    game.wait_until([&] { return game.can_press("UI_MapScean.Go_Store"); });
    game.press_own("Go_Store");
    EXPECT_EQ(game.scene(), "Shop");
    // Watching the trailer earns no prism.
    EXPECT_EQ(game.saved(keys::Prism), 0);
}

TEST(Windows, BlockTheLobbyUntilClosed) {
    Hub game{2};
    game.arrive();
    for (const auto& way : std::vector<std::vector<const char*>>{
             {"Option_Intro.Open_Option", "Option_Intro.Close_ThisWindow"},
             {"UI_MapScean.Open_StoryStamina_Ob", "UI_MapScean.Close_StoryStamina_Ob"},
             {"UI_MapScean.Open_RankWindow", "UI_MapScean.Open_AdsWindow",
              "UI_MapScean.Close_AdsWindow", "UI_MapScean.Close_RankWindow"}}) {
        for (const char* handler : way) {
            game.press(handler);
            // The lobby must stay blocked after each step but the last. In the third way, closing
            // the ads window is not enough, because the rank window is still open beneath it.
            EXPECT_EQ(game.can_press("UI_MapScean.EnterStage"), handler == way.back()) << handler;
        }
    }
}

TEST(CalendarTimer, RunsTwentyFourHoursButNotForTheFirstCell) {
    Hub game{2};
    game.arrive();
    for (const auto& [cell, hours, over] :
         {std::tuple{1, 23, false}, {1, 24, true}, {0, 1, true}}) {
        // Starts the day's count from the present, so that the hours moved by earlier cases do not
        // add up.
        game.map().CheckDailyBonusTime();
        // The extra second puts the clock just past the full hour, so 24 hours are surely over
        // while 23 still leave one.
        game.clock(hours * 3600 + 1);
        EXPECT_EQ(game.map().CheckDailyBonusLeaveTime(cell), over);
        EXPECT_EQ(game.map().LeftTime_Daily, 24 - hours);
        // When the wait is over the timer starts again from now; otherwise the saved start is left
        // alone. Cell 0 does not wait, so it restarts after a single hour, with 23 still showing
        // as left.
        EXPECT_EQ(game.saved(keys::DailyBonusTime) == game.engine().clock().now(), over);
    }
}

}  // namespace
