/*
 * Checks small rules of the core: whole numbers that stop at the int range, spending and
 * crediting, number formats, stamina, values sent to the cloud and the emptying of a holder. The
 * cloud and holder cases run a game; the others need at most a bare SaveStore. Stamina takes the
 * time as an argument, so years pass without waiting.
 */
#include <cmath>

#include "core/fixture.h"
#include "core/formats.h"
#include "core/holders.h"
#include "core/online.h"
#include "core/stamina.h"
#include "core/wallet.h"
#include "core/whole.h"

namespace core {
namespace {

using namespace std::chrono_literals;

constexpr int most = std::numeric_limits<int>::max();
constexpr int least = std::numeric_limits<int>::min();

TEST(WholeNumbers, StopAtTheEndsOfTheRange) {
    // Clamping waits until the end: most x 1500 / 3000 gives most / 2 only if the product may pass
    // the int range. Finite floats are clamped as well, but infinity and NaN become 0.
    const std::pair<int, int> cases[] = {
        {saturated(Whole{most} + 1), most},
        {saturated(Whole{least} - 1), least},
        {saturated(Whole{most} * 1500 / 3000), most / 2},
        {saturated(Whole{most} * most * least + least), least},
        {saturated(Whole{most} * most * least / -1), most},
        {saturated(Whole{-15} / 10), -1},
        {truncated(-5.9f), -5},
        {truncated(3e9f), most},
        {truncated(-3e30f), least},
        {truncated(INFINITY), 0},
        {truncated(NAN), 0},
    };
    for (const auto& [result, expected] : cases) {
        EXPECT_EQ(result, expected);
    }
    EXPECT_THROW(Whole{1} / 0, platform::Failure);
}

TEST(Wallet, SpendsOnlyWhatIsThereAndNeverWraps) {
    platform::SaveStore save;
    save.set(keys::Gold, 100);
    // A refusal must leave the 100 in place, or the exact spend after it would fail.
    EXPECT_FALSE(try_spend(save, keys::Gold, 101));
    EXPECT_TRUE(try_spend(save, keys::Gold, 100));
    EXPECT_EQ(credit(save, keys::Gold, 5), 5);
    credit(save, keys::Gold, most);
    EXPECT_EQ(save.get(keys::Gold), most);
}

TEST(Formats, WriteNumbersAsThePlayerReadsThem) {
    // Halves round up, 0.125 to 0.13. The float 1.005f lies just under 1.005, so rounding its
    // exact value would give 1.00. Clock times drop fractions of a second and have no hours.
    const std::pair<std::string, const char*> cases[] = {{short_decimal(100), "100"},
                                                         {short_decimal(10.5f), "10.5"},
                                                         {short_decimal(1.5625f), "1.56"},
                                                         {short_decimal(0.125f), "0.13"},
                                                         {short_decimal(1.005f), "1.01"},
                                                         {short_decimal(-0.001f), "0"},
                                                         {two_decimals(1.5f), "1.50"},
                                                         {no_decimals(2.5f), "3"},
                                                         {clock_time(65.9f), "01:05"},
                                                         {clock_time(6000), "100:00"},
                                                         {minutes_and_seconds(299, "m "), "4m 59"}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
}

TEST(Stamina, ComesBackByWholePeriodsAndDropsTheRest) {
    constexpr platform::DateTime start{2027, 1, 4};
    // One point returns per 300 seconds, starting from 9. After 610 seconds two are back and 300 -
    // 10 = 290 remain. Ninety years of seconds exceed an int, yet the points stop at 12. A clock
    // set back by 700 gives nothing and a wait of 300 + 700.
    const std::tuple<std::chrono::seconds, int, int> cases[] = {{299s, 9, 1},
                                                                {300s, 10, 300},
                                                                {610s, 11, 290},
                                                                {24h * 365 * 90, 12, 300},
                                                                {-700s, 9, 1000}};
    for (const auto& [away, points, seconds_left] : cases) {
        platform::SaveStore save;
        save.set(keys::Stamina, 12);
        field_stamina.spend(save, start);
        // Later spends must not restart the wait that the first one began.
        field_stamina.spend(save, start + 1s);
        field_stamina.spend(save, start + 2s);
        EXPECT_EQ(field_stamina.tick(save, start + away).seconds_left, seconds_left);
        EXPECT_EQ(field_stamina.text(save), fmt::format("{}/12", points));
        EXPECT_EQ(save.get(keys::StartStamina), points > 9 ? start + away : start);
    }
}

TEST(Cloud, GetsEachSavedTypeInItsOwnForm) {
    SmallGame game;
    push_to_cloud(game.engine(), keys::Clear_Normal_Map_Index);
    push_to_cloud(game.engine(), keys::GetDay_DailyRewardPackage, cloud_keys::GetDay_Package);
    EXPECT_EQ(game.cloud("Clear_Normal_Map_Index"), platform::SavedValue{std::int64_t{-1}});
    EXPECT_EQ(game.cloud("GetDay_Package"), platform::SavedValue{"07/15/2002 00:00:00"});
}

TEST(Holder, IsEmptyAtOnceAndItsChildrenCannotBeFound) {
    test::Game game{R"(<Object name="Holder"><Object name="A"/><Object name="B"/></Object>)"};
    // Taken before the clearing, because afterwards the name finds nothing.
    const Ref<Object> child = game.object("A");
    clear_holder(game.object("Holder"));
    EXPECT_TRUE(game.object("Holder").children().empty());
    EXPECT_EQ(game.engine().find("A"), nullptr);
    game.frame();
    EXPECT_TRUE(child.is_destroyed());
}

}  // namespace
}  // namespace core
