/*
 * Plays whole spins on the slot machine and compares money, labels, tiles and effects with what
 * the window on screen should pay. The Machine helper can fix a spin's outcome by queueing the
 * random draws, and it can read the window back from the positions of the pictures. Tests follow a
 * spin through isInput, which is false while the reels roll and true once the result is in;
 * payouts and messages take some time after that, hence the extra waits.
 */
#include "slot_machine/slot_machine.h"

#include "platform/audio/audio.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/render/polyline.h"
#include "slot_machine/highlight_line.h"
#include "slot_machine/line.h"
#include "slot_machine/pay_table.h"
#include "slot_machine/tile.h"
#include "slot_machine/utilities.h"
#include "support/game.h"

namespace slot_machine {
namespace {

// Each reel shows a symbol of its own, so no lane gets past a run of one, and there are no
// scatters.
constexpr Window nothing{{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}}};
constexpr Window three_scatters{{{0, 0, 0}, {1, 9, 1}, {9, 2, 2}, {3, 3, 9}, {4, 4, 4}}};
/// Lane 3 pays 30 for five and lane 19 pays 2 for three.
constexpr Window score_of_32{{{0, 1, 2}, {3, 0, 4}, {5, 6, 0}, {7, 0, 1}, {0, 2, 3}}};

struct Machine : test::Game {
    explicit Machine(int fps = 60) : Game({.fps = fps, .first_scene = "Game", .print_log = false}) {
        wait(0.6);
    }

    SlotMachine& slots() const { return find<SlotMachine>(); }

    /// Has the next roll, at 60 frames a second, stop on that window.
    void rig(const Window& window) {
        std::vector<int> draws;
        // Reel r takes 8 + 3r steps, from 8 on the first to 20 on the last, and draws one symbol
        // per step. The symbols drawn with 5, 4 and 3 steps left end up in rows 0, 1 and 2, and
        // the others are filled with 0. The draws are queued step by step and reel by reel within
        // a step, so the game has to ask for them in that same order.
        for (int step = 0; step < 20; ++step) {
            for (int reel = 0; reel < reel_count; ++reel) {
                const int steps_left = 8 + 3 * reel - step;
                const int row = 5 - steps_left;
                if (steps_left > 0) {
                    draws.push_back(row >= 0 && row < window_rows ? window[reel][row] : 0);
                }
            }
        }
        rolls(draws);
    }

    double wait_for_roll() {
        return wait_until([&] { return !slots().isInput; });
    }
    double wait_for_result() {
        return wait_until([&] { return slots().isInput; });
    }
    void spin_to(const Window& window) {
        // The draws have to be queued before the press that starts the roll.
        rig(window);
        press("SlotMachine.DoSpin");
        wait_for_result();
    }

    int marked_cells() const {
        return std::ranges::count_if(slots().items,
                                     [](auto tile) { return tile->choideRenderer->is_shown(); });
    }

    /// Read from the pictures that stand in the window's fifteen places.
    Window on_screen() const {
        const Vec3 middle = object("ReelWindow").world_position();
        Window window;
        // Cells for which no picture is found stay at -1, which no symbol uses, so a gap shows up
        // in a comparison.
        window.fill({-1, -1, -1});
        for (const Tile* tile : find_all<Tile>()) {
            const Vec3 offset = tile->shapeRenderer->object().world_position() - middle;
            // Rows are 154 units apart and reels 129.6, measured from the centre, which is row 1
            // of reel 2. A picture outside the three rows, or more than a hundredth of a row from
            // its resting place, is left out.
            const float row = 1 + offset.y / 154;
            if (row > -0.1f && row < 2.1f && std::abs(row - std::round(row)) < 0.01f) {
                // The symbol is the last digit of the picture's name, which is enough for the
                // symbols 0 to 9.
                window.at(2 + std::lround(offset.x / 129.6f)).at(std::lround(row)) =
                    field_value(tile->shapeRenderer->picture).text().back() - '0';
            }
        }
        return window;
    }
};

TEST(SlotLobby, EachButtonReachesItsMachineAndTheMenuButtonLeadsBack) {
    test::Game game{{.first_scene = "Menu"}};
    game.frame();
    for (const auto& [button, scene] : {std::pair{"LobbyManager.LoadGame1", "Game2"},
                                        {"LobbyManager.LoadGame2", "Game3"},
                                        {"LobbyManager.LoadGame3", "Game"}}) {
        game.press(button);
        game.wait_for_scene(scene);
        EXPECT_EQ(game.get("SlotMachine.money").whole_number(), 10000);
        const auto positions = game.all("Tile.idx");
        ASSERT_EQ(positions.size(), 35u);
        // Tiles are found reel by reel, seven to a reel, so cell 9 is position 2 on reel 1.
        for (int cell = 0; cell < 35; ++cell) {
            EXPECT_EQ(positions[cell].whole_number(), cell % 7);
            EXPECT_EQ(game.all("Tile._type")[cell].whole_number(),
                      game.find<SlotMachine>().lineList[cell / 7]->items[cell % 7]->_type);
        }
        // Leaves almost nothing behind, so that the next machine's 10000 shows that the money does
        // not carry over.
        game.call("SlotMachine.SetMoney", 5);
        game.press("SlotMachine.GoMenu");
        game.wait_for_scene("Menu");
    }
    game.key("Escape", true);
    EXPECT_TRUE(game.engine().is_quitting());
}

TEST(SlotMachine, ReelsStopOneAfterAnotherWithABounce) {
    Machine game;
    const auto stops_heard = [&] {
        return game.engine().system<platform::Audio>().times_played({"slots/stop"});
    };
    const auto watched = game.slots().lineList;
    // The tiles themselves are kept, so that each can be followed while its idx changes with the
    // roll.
    std::vector<Ref<Tile>> first_cells;
    for (const Ref<Line>& reel : watched) {
        first_cells.push_back(reel->items[0]);
    }
    game.key("Return", true);
    for (int tenth = 0; tenth < 22; ++tenth) {
        int stops = 0;
        for (int reel = 0; reel < reel_count; ++reel) {
            const int last_roll = 7 + 3 * reel;
            const int rolled = std::min(tenth, last_roll) + 1;
            // Each roll lowers idx by one, wrapping from 0 to 6. Since 21 is a multiple of 7 and
            // more than the 20 rolls possible, the result is right and never negative: after one
            // roll it is 20 % 7 = 6.
            EXPECT_EQ(first_cells[reel]->idx, (21 - rolled) % 7) << reel << " at " << tenth;
            const float height = watched[reel]->items[3]->object().position().z / 1.4f;
            if (tenth > last_roll) {
                // The tenth after its last roll a reel has sunk below its place, to about 2.65,
                // and from the next one on it rests at 3.
                EXPECT_NEAR(height, tenth == last_roll + 1 ? 2.65f : 3, 0.06f);
            }
            // The stopping sound is due one tenth before the reel's last roll.
            stops += tenth >= last_roll - 1;
        }
        EXPECT_EQ(stops_heard(), stops) << tenth;
        EXPECT_FALSE(game.slots().isInput);
        game.wait(0.1);
    }
    EXPECT_TRUE(game.slots().isInput);
}

TEST(SlotMachine, ALongAutomaticRunPaysWhatTheWindowShowsAtAnyFrameRate) {
    for (const int fps : {60, 24, 13}) {
        Machine game{fps};
        // Raises the bet to 50, or 2 a lane, so every score is paid twice over.
        game.press("SlotMachine.PlusBet");
        game.press("SlotMachine.ToggleAuto");
        int money = 10000;
        int free_spins = 0;
        int free_spins_played = 0;
        // Even without a single win, 120 spins at 50 cost 6000 of the 10000, so the run cannot end
        // for want of money.
        for (int spin = 0; spin < 120; ++spin) {
            game.wait_for_roll();
            game.wait_for_result();
            game.wait(0.6);
            const Window window = game.on_screen();
            // The outermost reels must show none of symbol 9, the scatter.
            for (const int reel : {0, 4}) {
                EXPECT_THAT(window[reel],
                            testing::Each(testing::AllOf(testing::Ge(0), testing::Le(8))));
            }
            const Matches matches = find_matches(window);
            // Read before the count is updated, because spins granted by this window are first
            // played on the next roll.
            const bool free = free_spins > 0;
            money += 2 * matches.score - (free ? 0 : 50);
            free_spins += 8 * matches.grants_free_spins() - free;
            free_spins_played += free;
            ASSERT_EQ(game.slots().money, money) << "spin " << spin << " at " << fps;
            ASSERT_EQ(game.slots().tweenMoney, money);
            ASSERT_EQ(game.slots().totalFreeSpins, free_spins);
        }
        // Without this, a run that never won free spins would pass and leave their accounting
        // untested.
        EXPECT_GT(free_spins_played, 0);
    }
}

TEST(SlotMachine, ASpinIsSettledAtTheBetItBeganWith) {
    Machine game;
    game.call("SlotMachine.SetMoney", 25);
    game.rig(score_of_32);
    game.press("SlotMachine.DoSpin");
    // Lowering the smallest bet goes round to the largest, 10,000, or 400 a lane. The spin under
    // way must still pay at 1 a lane: 25 - 25 + 32 = 32.
    game.press("SlotMachine.MinusBet");
    EXPECT_EQ(game.slots().betLabel->text(), "10,000");
    EXPECT_EQ(game.slots().lineBetLabel->text(), "400");
    game.wait_for_result();
    game.wait(0.5);
    EXPECT_EQ(game.slots().money, 32);
    EXPECT_EQ(game.slots().winLabel->text(), "32");
    EXPECT_TRUE(game.shows("Slots_BigWin"));
    game.press("SlotMachine.PlusBet");
    EXPECT_EQ(game.slots().totalBet, 25);
}

TEST(SlotMachine, AWinAtTheLimitOfTheMoneyDoesNotWrapRound) {
    constexpr int most = std::numeric_limits<int>::max();
    Machine game;
    game.call("SlotMachine.SetMoney", most - 1);
    game.spin_to(score_of_32);
    game.wait(0.6);
    // The bet leaves the limit less 26, and adding 32 would pass the limit by 6, so the sum has to
    // stop at the greatest int.
    EXPECT_EQ(game.slots().money, most);
    EXPECT_EQ(game.slots().moneyLabel->text(), "2,147,483,647");
}

TEST(SlotMachine, RefusesASpinWhileRollingOrShortOfMoney) {
    Machine game;
    game.rig(nothing);
    game.press("SlotMachine.DoSpin");
    game.wait(1);
    game.press("SlotMachine.DoSpin");
    game.wait_for_result();
    // The label is still counting down from 10,000 at this moment. It settles at 9,975, which is
    // one bet, so the second press cost nothing.
    EXPECT_THAT(game.slots().moneyLabel->text(), testing::MatchesRegex("9,99."));
    game.wait(6);
    EXPECT_EQ(game.slots().moneyLabel->text(), "9,975");

    // The bet becomes 10,000, just more than the 9,975 left, so neither button may start a roll.
    game.press("SlotMachine.MinusBet");
    for (const char* button : {"SlotMachine.DoSpin", "SlotMachine.ToggleAuto"}) {
        game.press(button);
        EXPECT_TRUE(game.slots().isInput) << button;
    }
    EXPECT_EQ(game.on_screen(), nothing);
}

TEST(SlotMachine, ASpinThatIsDueStillRunsAfterAutoIsTurnedOff) {
    Machine game;
    game.rig(nothing);
    game.press("SlotMachine.ToggleAuto");
    game.wait_for_result();
    game.press("SlotMachine.DoSpin");
    EXPECT_TRUE(game.slots().isInput);
    game.press("SlotMachine.ToggleAuto");
    // These draws are for the spin that was already due when auto went off. Ending at 9950, two
    // bets down, shows that it ran and that no third followed.
    game.rig(nothing);
    game.wait(12);
    EXPECT_EQ(game.slots().money, 9950);
}

TEST(SlotMachine, ThreeScattersPlayEightFreeSpinsByThemselves) {
    Machine game;
    game.spin_to(three_scatters);
    EXPECT_NEAR(game.wait_until([&] { return game.shows("Slots_FreeSpinsWon"); }), 1.3, 0.02);
    EXPECT_EQ(game.marked_cells(), 3);
    for (int left = 8; left > 0; --left) {
        EXPECT_EQ(game.slots().freeSpinsLabel->text(), std::to_string(left));
        EXPECT_TRUE(game.slots().freeSpinsObject->is_shown());
        game.rig(nothing);
        // The first free spin waits for the message and the later ones for a longer pause. No
        // button is pressed in this loop.
        EXPECT_NEAR(game.wait_for_roll(), left == 8 ? 1.2 : 2.5, 0.02);
        game.wait_for_result();
    }
    game.wait(6);
    // Only the spin that won the free ones was paid for, 10000 - 25.
    EXPECT_EQ(game.slots().money, 9975);
    EXPECT_FALSE(game.slots().freeSpinsObject->is_shown());
    EXPECT_FALSE(game.shows("Slots_FreeSpinsWon"));
}

TEST(SlotMachine, FreeSpinsWaitWhileTheBetIsAboveTheMoney) {
    Machine game;
    game.spin_to(three_scatters);
    // The bet goes round to 10,000, above the 9,975 left, and that holds the free spins back even
    // though they cost nothing.
    game.press("SlotMachine.MinusBet");
    game.wait(10);
    EXPECT_EQ(game.slots().totalFreeSpins, 8);
    game.press("SlotMachine.PlusBet");
    game.spin_to(nothing);
    EXPECT_EQ(game.slots().totalFreeSpins, 7);
}

TEST(SlotMachine, ShowsEachWinningLaneOnceAndKeepsTheCoinsForBigScores) {
    Machine game;
    game.press("SlotMachine.PlusBet");
    game.spin_to(score_of_32);
    const auto& last_segment = *game.find<HighlightLine>().lineRenderers.at(3);
    // Lanes 3 and 19 are shown for 0.3 seconds each and sampled halfway. Positions 2 to 4 on a
    // reel are the window's rows 0 to 2, so lane 3 ends in the first row and lane 19 in the last.
    // The line crosses all five reels, though only the tiles that count are marked.
    for (const auto& [last_position, counted] : {std::pair{2, 5}, {4, 3}}) {
        game.wait(0.15);
        EXPECT_TRUE(last_segment.is_enabled());
        const Tile& last_cell = *game.slots().lineList[4]->items[last_position];
        EXPECT_NEAR(last_segment.points[1].y, last_cell.object().world_position().y, 0.01f);
        EXPECT_EQ(game.marked_cells(), counted);
        game.wait(0.15);
    }
    EXPECT_FALSE(last_segment.is_enabled());
    EXPECT_EQ(game.slots().winLabel->text(), "64");
    EXPECT_TRUE(game.find<Sprite>("WinBox").is_enabled());
    EXPECT_FALSE(game.shows("Slots_BigWin"));
    game.wait(1);
    EXPECT_FALSE(game.find<Sprite>("WinBox").is_enabled());
}

TEST(SlotMachine, ThePayTableListsTheHighestSymbolFirstAndBlocksTheMachine) {
    Machine game;
    EXPECT_FALSE(game.shows("5x - 300"));
    game.press("SlotMachine.ReadyPayTable");
    EXPECT_TRUE(game.shows("5x - 300"));
    EXPECT_FALSE(game.can_press("SlotMachine.DoSpin"));
    const auto entries = game.find_all<PayItem>();
    ASSERT_EQ(entries.size(), 10u);
    // The entries run from symbol 9 down to 0. Scatters pay nothing on a lane, hence the 0, and
    // three of symbol 0 pay 2.
    EXPECT_EQ(entries.front()->labels[0]->text(), "5x - 0");
    EXPECT_EQ(entries.back()->labels[2]->text(), "3x - 2");
    game.press("SlotMachine.ClosePayTable");
    EXPECT_TRUE(game.can_press("SlotMachine.DoSpin"));
}

TEST(SlotUtilities, RemoveThemselvesAndAnEffectNeedsNoParts) {
    test::Game game{R"(<Object name="Brief"><DelayDestroy/><SetResolution/><CoinDrop/></Object>)"};
    game.frame();
    const Ref<Object> brief = game.object("Brief");
    game.call("CoinDrop.ShowMotion");
    game.wait(1.9);
    // At 1.9 seconds the helper component has already removed itself while its object still
    // stands; the object goes at about two seconds.
    EXPECT_EQ(brief->find<SetResolution>(), nullptr);
    game.wait(0.2);
    EXPECT_FALSE(brief);
}

}  // namespace
}  // namespace slot_machine
