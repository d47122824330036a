/*
 * Plays the field scene, where a press spends a point of stamina and sends up a flight that pays
 * its currency on landing. The tests move the clock, cut the network, and leave or restart in
 * mid-flight, then compare the saved amounts with what was earned. The later ones cover prism from
 * the offer wall, paid by the growth of its balance, and from videos, paid by how they end. Each
 * test starts a new game in the field with a full pool of 12 points.
 */
#include "rewards_shops/field.h"
#include "playtest/soundness.h"

#include "core/keys.h"
#include "platform/render/label.h"
#include "platform/services/clock.h"
#include "platform/services/local/local_services.h"
#include "platform/services/services.h"
#include "rewards_shops/free_prism.h"
#include "support/game.h"

namespace rewards_shops {
namespace {

using namespace std::chrono_literals;
namespace keys = core::keys;

struct OnTheField : testing::Test {
    OnTheField() { game.load("Field"); }

    std::string countdown() const { return game.get("Field.LeftTime_Label").text(); }
    platform::DateTime now() const { return game.engine().clock().now(); }

    test::Game game;
};

TEST_F(OnTheField, ThePoolRefillsAPointEveryFiveMinutes) {
    EXPECT_EQ(countdown(), "3m 00");
    game.clock(1000);
    // The pool was full during those 1000 seconds, so they earn nothing: the press leaves 11 and
    // starts a whole interval.
    game.press("Field.Button_Iron");
    EXPECT_EQ(countdown(), "5m 00");
    EXPECT_TRUE(game.shows("11/12"));

    // 610 seconds hold two intervals of 300, so 9 becomes 11 and the 10 left over are dropped, as
    // 5m 00 shows. At 12 the pool is full and the label returns to 3m 00. A clock set back 900
    // seconds takes no point but adds 15 minutes to the wait.
    for (const auto& [points, moved, expected, left] : {std::tuple{9, 299, 9, "0m 01"},
                                                        {9, 610, 11, "5m 00"},
                                                        {11, 610, 12, "3m 00"},
                                                        {9, -900, 9, "19m 59"}}) {
        game.set(keys::Stamina, points);
        // Each case relies on a new interval starting here; otherwise the second would count 299 +
        // 610 seconds and reach 12.
        game.call("Field.CheckStaminaTime");
        game.clock(moved);
        game.wait(0.1);
        EXPECT_EQ(game.saved(keys::Stamina), expected) << moved;
        EXPECT_EQ(countdown(), left) << moved;
    }
}

TEST_F(OnTheField, AFlightLandsOnItsCounterAndPaysByTheStory) {
    // Gold fits 1500 * (stage + 2), so stage 10 gives 18000. Iron gains 3 a stage: 18 + 11 * 3 =
    // 51.
    for (const auto& [name, stage, amount] : {std::tuple{"Gold", -1, 1500},
                                              {"Gold", 10, 18000},
                                              {"Iron", -1, 18},
                                              {"Iron", 10, 51},
                                              {"Prism", 10, 1},
                                              {"Potion", 10, 1}}) {
        SCOPED_TRACE(name);
        game.set(keys::Clear_Normal_Map_Index, stage);
        game.set(keys::currency(name), 0);
        game.press(fmt::format("Field.Button_{}", name));
        const Ref<Object> flyer = game.object("Flight(Clone)");
        // At 1.75 seconds the flyer must be near its icon and still unpaid; by 1.9 it has paid and
        // is gone, which turns the Ref false.
        game.wait(1.75);
        EXPECT_EQ(game.saved(keys::currency(name)), 0);
        const Object& icon = *game.object("TopBar").find_below(name)->find_below("Icon");
        EXPECT_LT(glm::distance(flyer->world_position(), icon.world_position()), 120);
        game.wait(0.15);
        EXPECT_EQ(game.saved(keys::currency(name)), amount);
        EXPECT_FALSE(flyer);
    }
    EXPECT_EQ(game.saved(keys::Stamina), 6);
    EXPECT_EQ(game.engine().services().game_service().progress("field"), 100);
}

TEST_F(OnTheField, FlightsInTheAirArePaidOnceOnLeavingOrQuitting) {
    game.press("Field.Button_Gold");
    game.press("Field.Button_Gold");
    game.call("Field.Make_Resource", "Moonlight");
    game.press("BottomManu.LoadShopScean");
    game.wait(3);
    // Two flights at 1500 each. Make_Resource spends no stamina, so the three presses in this test
    // leave 9 of 12 points.
    EXPECT_EQ(game.saved(keys::Gold), 3000);

    game.load("Field");
    game.press("Field.Button_Gold");
    game.restart();
    EXPECT_EQ(game.saved(keys::Gold), 4500);
    EXPECT_EQ(game.saved(keys::Stamina), 9);
}

TEST_F(OnTheField, FlightsInTheAirAtAKillArePaidOnceOnTheNextVisit) {
    game.press("Field.Button_Gold");
    game.press("Field.Button_Gold");
    const playtest::SaveContents at_the_kill = playtest::contents_of(game.engine().save());
    game.restart();
    // The restart pays the flights, as quitting does. Writing the copied contents back puts gold
    // where a kill in mid-air would have left it, and the second visit shows that the debt is
    // cleared once paid.
    for (const auto& [name, value] : at_the_kill) {
        game.save(name, value);
    }
    ASSERT_EQ(game.saved(keys::Gold), 0);
    for (int visit = 0; visit < 2; ++visit) {
        game.load("Field");
        EXPECT_EQ(game.saved(keys::Gold), 3000);
    }
}

TEST_F(OnTheField, RefusesWithoutNetworkOrStamina) {
    game.network(false);
    EXPECT_FALSE(game.find<Field>().OK_Internet());
    game.clock(100);
    game.press("Field.Button_Prism");
    EXPECT_EQ(game.saved(keys::Stamina), 12);
    EXPECT_LT(now() - game.saved(keys::StartStamina), 1s);

    // With network and stamina both missing, the network message must appear, so that check has to
    // come first.
    game.set(keys::Stamina, 0);
    game.press("Field.Button_Prism");
    EXPECT_TRUE(game.shows("You need to connect network"));
    game.network(true);
    game.press("Field.Button_Prism");
    EXPECT_TRUE(game.shows("You Need More Stamina as 1"));
    game.wait(2);
    EXPECT_EQ(game.saved(keys::Prism), 0);
}

TEST_F(OnTheField, ShowsAPlainMessageForFourSeconds) {
    game.call("Field.Send_CenterMassage", "Harvest time");
    EXPECT_TRUE(game.shows("Harvest time"));
    EXPECT_NEAR(game.wait_until([&] { return !game.find<Field>().CenterMassage_Text->is_shown(); }),
                4, 0.1);
}

TEST_F(OnTheField, RaisesAValueInTenStepsRoundingHalvesToEven) {
    // Steps of 2.5 give 102.5, 105, 107.5 and so on; a half goes to the even neighbour, so 102.5
    // becomes 102 and 107.5 becomes 108.
    game.set(keys::Gold, 100);
    auto& field = game.find<Field>();
    field.start(field.Up_Value(field.Gold_Yield, "Gold", 25));
    for (const int expected : {102, 105, 108, 110, 112, 115, 118, 120, 122, 125}) {
        game.wait_until([&] { return game.saved(keys::Gold) == expected; }, 0.1);
        EXPECT_EQ(field.Gold_Yield->text(), std::to_string(expected));
    }
}

TEST_F(OnTheField, TheOfferWallPaysTwoSecondsAfterItCloses) {
    game.press("Tapjoy_Field.Open_TapjoyOfferWall");
    game.wait(0.5);
    game.press("OfferRow.take");
    game.wait(0.5);
    game.press("ServiceNotice.close");
    game.press("OfferList.close");
    game.wait(1.9);
    EXPECT_EQ(game.saved(keys::Prism), 0);
    game.wait(0.3);
    EXPECT_EQ(game.saved(keys::Prism), 30);

    // An answer that nobody hears is made up for by the next.
    game.set(keys::Prism_Tapjoy, 20);
    // Prism_Tapjoy holds the balance already paid for. At 20 against the wall's 30 it leaves 10
    // owing; the answer sent while FreePrism is hidden pays nothing, and the next brings 30 to 40.
    game.object("FreePrism").hide();
    game.engine().services().offer_wall().request_balance();
    game.wait(0.1);
    EXPECT_EQ(game.saved(keys::Prism), 30);
    game.object("FreePrism").show();
    game.press("Tapjoy_Field.Get_Current_PrismTapjoy");
    game.wait(2.2);
    EXPECT_EQ(game.saved(keys::Prism), 40);
}

TEST_F(OnTheField, OnlyTheGrowthOfTheWallsBalanceIsPaid) {
    auto& wall = game.find<Tapjoy_Field>();
    // A drop to 5 pays nothing and does not lower the mark of 30, so 35 then pays 5, not 30.
    for (const auto& [balance, paid] :
         {std::pair{0, 0}, {10, 10}, {30, 30}, {30, 30}, {5, 30}, {35, 35}}) {
        wall.HandleGetCurrencyBalanceResponse("anything", balance);
        EXPECT_EQ(game.saved(keys::Prism), paid);
        EXPECT_EQ(game.saved(keys::Prism_Tapjoy), paid);
        EXPECT_EQ(wall.TatalGet_PrismTapjoy->text(), std::to_string(balance));
    }
    platform::ActionRequest purchase, reward;
    wall.HandleOnPurchaseRequest(wall.offerwallPlacement, purchase, "Prism");
    wall.HandleOnRewardRequest(wall.offerwallPlacement, reward, "Prism", 5);
    EXPECT_TRUE(purchase.completed && reward.completed);
    EXPECT_EQ(game.saved(keys::Prism), 35);
}

TEST_F(OnTheField, TheWallsOtherNewsPaysNothing) {
    auto& wall = game.find<Tapjoy_Field>();
    const auto revision = game.engine().save().revision();
    wall.HandleAwardCurrencyResponse("Prism", 50);
    wall.HandleSpendCurrencyResponse("Prism", 40);
    wall.HandleVideoStart(wall.offerwallPlacement);
    wall.HandleVideoComplete(wall.offerwallPlacement);
    wall.HandleVideoError(wall.offerwallPlacement, "cut off");
    wall.HandlePlacementRequestFailure(wall.offerwallPlacement, "cut off");
    for (const char* request : {"AwardCurrency", "SpendCurrency", "GetCurrencyBalance"}) {
        game.call(fmt::format("Tapjoy_Field.Handle{}ResponseFailure", request), "cut off");
    }
    // This outlasts the two seconds by which a payment can lag, so a late one would still change
    // the revision.
    game.wait(3);
    EXPECT_EQ(game.engine().save().revision(), revision);
}

TEST_F(OnTheField, OnlyAFinishedVideoPays) {
    // Lambdas differ in type, so std::function is needed to put them in one list. The ending that
    // pays comes last because Prism carries over between rounds.
    const std::function<void()> skip = [&] { game.press("AdvertClip.skip"); };
    const std::function<void()> break_down = [&] {
        game.engine().services().local().adverts.close(platform::AdvertResult::Failed);
    };
    const std::function<void()> watch = [] {};
    for (const auto& [ending, prism] : {std::pair{skip, 0}, {break_down, 0}, {watch, 1}}) {
        game.press("Tapjoy_Field.ShowRewardedAd");
        game.wait(2);
        ending();
        game.wait(7);
        EXPECT_EQ(game.saved(keys::Prism), prism);
    }
    game.network(false);
    game.press("Tapjoy_Field.ShowRewardedAd");
    game.wait(7);
    EXPECT_EQ(game.saved(keys::Prism), 1);
}

}  // namespace
}  // namespace rewards_shops
