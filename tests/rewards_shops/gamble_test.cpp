/*
 * Spins a three-reel slot machine with forced draws and checks where the symbols rest and what the
 * purse then holds. The first draw decides the outcome: 70 wins, 69 loses. The third reel stops
 * last, and only then is the bet settled. Each game starts with 20000 gold and a bet of 1000, and
 * a win adds three bets.
 */
#include "rewards_shops/gamble.h"

#include "platform/render/image.h"
#include "rewards_shops/gamble_purse.h"
#include "support/game.h"

namespace rewards_shops {
namespace {

using testing::AllOf;
using testing::Each;
using testing::SizeIs;

constexpr char spin[] = "Slot_machine.Spinning";

struct Gambler : test::Game {
    explicit Gambler(int fps = 60) : Game(playtest::Options{.fps = fps}) { load("Gamble"); }

    Slot_machine& machine() const { return find<Slot_machine>(); }
    Slot_UI& purse() const { return find<Slot_UI>(); }

    // This is true at once when nothing spins, so it belongs after a press, which has already set
    // the reels going when it returns.
    void wait_for_rest() {
        wait_until([&] {
            return machine().Spinstatus_1 == SpinStatus::Stop &&
                   machine().Spinstatus_2 == SpinStatus::Stop &&
                   machine().Spinstatus_3 == SpinStatus::Stop;
        });
    }

    /// The pictures of the symbols that stand that many rows above the marked line.
    std::vector<std::string_view> row(int above_line = 0) const {
        // Symbols stand 140 units apart, and the tolerance of 1 leaves out one that is between
        // rows.
        const float height = object("Line").world_position().y + 140.0f * above_line;
        std::vector<std::string_view> pictures;
        for (const auto* symbol : object("Reels").find_all<platform::Sprite>()) {
            if (std::abs(symbol->object().world_position().y - height) < 1) {
                pictures.push_back(symbol->picture.path());
            }
        }
        return pictures;
    }
};

TEST(Gamble, AWinRestsOnTheLineAtAnyFrameRateAndPaysThreeBets) {
    for (const int fps : {5, 30, 60, 144}) {
        SCOPED_TRACE(fps);
        Gambler game{fps};
        const auto revision = game.engine().save().revision();
        for (const int gold : {23000, 26000}) {
            // Every symbol but the three planted ones is drawn as number 1.
            std::vector<int> rolls{70, 8};
            // The planted draw counts from 0, so 8 gives symbol_9, while the other draws are the
            // symbol's own number.
            rolls.resize(2 + 15 + 23 + 31, 1);
            game.rolls(rolls);
            game.press(spin);
            game.wait_for_rest();
            EXPECT_THAT(game.row(), AllOf(SizeIs(3), Each("gamble/symbol_9")));
            EXPECT_THAT(game.row(1), Each("gamble/symbol_1"));
            EXPECT_THAT(game.row(-1), Each("gamble/symbol_1"));
            EXPECT_EQ(game.purse().Curgold, gold);
            game.wait(2);
            EXPECT_TRUE(game.shows("Gamble_Win"));
        }
        EXPECT_EQ(game.engine().save().revision(), revision) << "play gold is never saved";
    }
}

TEST(Gamble, ALossCostsTheBetAndNeverLooksLikeAWin) {
    Gambler game;
    std::vector<int> rolls{69};
    // A loss plants nothing, so it has no second draw and each reel draws one symbol more than in
    // a win. Drawing only 4s would fill the line, which the machine must prevent.
    rolls.resize(1 + 16 + 24 + 32, 4);
    game.rolls(rolls);
    game.press(spin);
    game.wait_until([&] { return game.machine().Spinstatus_2 == SpinStatus::Stop; });
    EXPECT_EQ(game.purse().Curgold, 20000);
    game.wait_for_rest();
    game.wait(2);
    EXPECT_TRUE(game.shows("19000"));
    EXPECT_FALSE(game.shows("Gamble_Win"));
    // Only the reel that stops last is changed, and only as far as the line needs.
    EXPECT_THAT(game.row(), testing::ElementsAre("gamble/symbol_4", "gamble/symbol_4",
                                                 testing::Ne("gamble/symbol_4")));
}

TEST(Gamble, ALatePressDrawsAgainAndSettlesOnce) {
    Gambler game;
    game.rolls({0});
    game.press(spin);
    game.wait_until([&] { return game.machine().SimbolSpinCount[2] == 28; });
    // The first draw, 0, was a loss, and 99 replaces it. 20000 + 3000 = 23000 shows that no loss
    // was charged and the win was paid once.
    game.rolls({99, 2});
    game.call(spin);
    game.wait_for_rest();
    EXPECT_THAT(game.row(), AllOf(SizeIs(3), Each("gamble/symbol_3")));
    EXPECT_EQ(game.purse().Curgold, 23000);
}

TEST(Gamble, TheBetStopsAtZeroAndMayNotExceedTheGold) {
    Gambler game;
    game.press("Slot_UI.BET_Down");
    game.press("Slot_UI.BET_Down");
    EXPECT_EQ(game.purse().Betgold, 0);

    game.press("Slot_UI.Bet_Up");
    game.purse().Curgold = 999;
    game.press(spin);
    EXPECT_TRUE(game.shows("Gamble_BetTooHigh"));
    EXPECT_EQ(game.machine().Spinstatus_3, SpinStatus::Stop);
    game.purse().Curgold = 1000;
    game.press(spin);
    EXPECT_EQ(game.machine().Spinstatus_3, SpinStatus::Ing);
}

TEST(Gamble, SettlesAtTheBetAsItStandsAndTakesNoMoreThanThereIs) {
    // The raise after the press lifts the bet to 2000: 5000 + 3 * 2000 = 11000, and 5000 - 2000 =
    // 3000. With only 1000 there, the loss stops at 0.
    for (const auto& [draw, gold_before, gold_after] :
         {std::tuple{70, 5000, 11000}, {69, 5000, 3000}, {69, 1000, 0}}) {
        Gambler game;
        game.purse().Curgold = gold_before;
        game.rolls({draw});
        game.press(spin);
        game.press("Slot_UI.Bet_Up");
        game.wait_for_rest();
        EXPECT_EQ(game.purse().Curgold, gold_after) << draw << " with " << gold_before;
    }
}

TEST(Gamble, OneReelCanBeNudged) {
    Gambler game;
    // Reels count from 1 to 3, so 0 and 4 move nothing, while 2 takes its symbol off the line.
    for (const auto& [reel, left_on_the_line] : {std::pair{0, 3}, {4, 3}, {2, 2}}) {
        game.call("Slot_machine.SpiningReelChoice", reel);
        EXPECT_THAT(game.row(), SizeIs(left_on_the_line)) << reel;
    }
}

}  // namespace
}  // namespace rewards_shops
