/*
 * Opens the services' own screens in a running game and judges them by what a player can see and
 * press. Three of the tests start from a scene with a single button: an open screen has to put it
 * out of reach, and a closed one has to give it back. Answers from the services arrive as frames
 * pass, so the tests wait or step a frame between asking and looking.
 */
#include "platform/services/services.h"
#include "support/game.h"

namespace platform {
namespace {

// The click binding doubles as the button's name for can_press, which makes this button the probe
// for whether something covers the game.
constexpr std::string_view screen_with_a_button = R"(
    <AudioSource name="Behind"/>
    <Object name="Play" use="ui/button" click="AudioSource.play"/>)";

/// Checks that what has just opened covers the game and that all its words fit.
void expect_on_top(test::Game& game) {
    game.wait(0.1);
    EXPECT_FALSE(game.can_press("AudioSource.play"));
    for (const playtest::ShownLabel& label : game.labels()) {
        EXPECT_TRUE(label.fits) << label.text;
        // A label that shows its own term has found no words for it; labels without a term are
        // exempt.
        EXPECT_TRUE(label.term.empty() || label.text != label.term) << label.term;
    }
}

TEST(ServiceScreens, TheClipEndsByItselfBySkippingOrWithTheNetwork) {
    for (const AdvertResult ending :
         {AdvertResult::Finished, AdvertResult::Skipped, AdvertResult::Failed}) {
        test::Game game{screen_with_a_button};
        std::vector<AdvertResult> results;
        // The subscription has to stay in a variable until the results are read, because it is
        // what keeps the receiver subscribed.
        const Subscription watching = game.engine().services().adverts().show(
            "rewardedVideo", [&](AdvertResult result) { results.push_back(result); });
        // The clip must still be running after 2.5 seconds, or there would be nothing left to skip
        // or to cut off. The wait of 4 seconds below then lets an untouched clip reach its end.
        game.wait(2.5);
        expect_on_top(game);
        if (ending == AdvertResult::Skipped) {
            game.press("AdvertClip.skip");
        }
        game.network(ending != AdvertResult::Failed);
        game.wait(4);
        EXPECT_THAT(results, testing::ElementsAre(ending));
        EXPECT_TRUE(game.can_press("AudioSource.play"));
    }
}

TEST(ServiceScreens, TheListsShowWhatWasReported) {
    test::Game game{screen_with_a_button};
    GameService& service = game.engine().services().game_service();
    service.report_score("total_dps", 123456);
    service.report_progress("first_pet", 100);

    service.show_leaderboards();
    expect_on_top(game);
    EXPECT_TRUE(game.shows("123456"));
    game.press("RecordList.close");

    service.show_achievements();
    expect_on_top(game);
    std::vector<bool> earned;
    for (const Value& mark : game.all("RecordRow.earned_mark")) {
        earned.push_back(mark.flag());
    }
    // Only the second of the four rows is earned, the one whose progress was reported as 100.
    EXPECT_THAT(earned, testing::ElementsAre(false, true, false, false));
    game.press("RecordList.close");
    EXPECT_TRUE(game.can_press("AudioSource.play"));
}

TEST(ServiceScreens, TakingOffersRaisesTheBalance) {
    test::Game game{screen_with_a_button};
    OfferWall& wall = game.engine().services().offer_wall();
    const Placement placement = wall.create_placement("infield");
    wall.connect();
    wall.request_content(placement);
    // The answer to the request is delivered during this frame, and only then is there content to
    // show.
    game.frame();
    wall.show_content(placement);
    expect_on_top(game);

    game.press("OfferRow.take");
    game.frame();
    wall.show_earned_notice();
    expect_on_top(game);
    game.press("ServiceNotice.close");

    game.press("OfferRow.take", 1);
    // The second offer has opened something over the list, so the list cannot be closed until that
    // has run out.
    EXPECT_FALSE(game.can_press("OfferList.close"));
    game.wait(7);
    EXPECT_EQ(game.get("OfferList.balance").text(), "40");
    game.press("OfferList.close");
    EXPECT_TRUE(game.can_press("AudioSource.play"));
}

TEST(ServiceScreens, ThePlayerIsToldOfADamagedSaveAfterStartUp) {
    const test::TemporaryFolder folder;
    // The folder must hold the unreadable save before the game is built on it.
    folder.write("save.db", std::string(5000, 'x'));
    test::Game game{playtest::Options{.save_folder = folder.path()}};
    game.boot();
    expect_on_top(game);
    EXPECT_TRUE(game.shows("Save_Damaged"));
    game.press("ServiceNotice.close");
    EXPECT_FALSE(game.shows("Save_Damaged"));
}

}  // namespace
}  // namespace platform
