/*
 * Presses keypad digits and checks which animation clip a figure plays, by clip name. A clip
 * number comes either from a field the test sets or from the range in the figure's name.
 */
#include "platform/animation/clip_player.h"
#include "platform/render/image.h"
#include "support/game.h"

namespace {

class Tools : public testing::Test {
protected:
    Tools() { game.load("Sample_Tools"); }
    void keypad(int digit) {
        game.key(fmt::format("Keypad {}", digit), true);
        game.key(fmt::format("Keypad {}", digit), false);
    }
    bool plays(std::string_view clip, std::string_view figure = "Knight") {
        return game.find<platform::ClipPlayer>(figure).is_playing(clip);
    }
    test::Game game{playtest::Options{.print_log = false}};
};

TEST_F(Tools, TheKeypadPlaysAttackThenIdle) {
    game.set("TestAnimation.no", "");
    keypad(9);
    EXPECT_TRUE(plays("Atk_0012"));
    // The attack has to give way to the idle clip without another key.
    game.wait(1);
    EXPECT_TRUE(plays("Idle_0012"));

    game.set("TestAnimation.no", "0013");
    for (auto [digit, clip] : {std::pair{7, "Atk_0013"}, {6, "Idle_0013"}}) {
        keypad(digit);
        EXPECT_TRUE(plays(clip));
    }
    keypad(8);
    game.set("TestAnimation.no", "0099");
    keypad(9);
    // After a press for a number with no matching clip, nothing at all may be playing.
    EXPECT_FALSE(game.find<platform::ClipPlayer>("Knight").is_playing());
}

TEST_F(Tools, DigitsChooseWithinTheRangeInTheName) {
    // Digits count from the first number in the name: 1 gives 0012 and 3 gives 0014. Digit 4 would
    // pass the end, so it stays at 0014.
    for (auto [digit, number] : {std::pair{2, "0013"}, {1, "0012"}, {3, "0014"}, {4, "0014"}}) {
        keypad(digit);
        EXPECT_TRUE(plays(std::string{"Atk_"} + number, "Knight_0012_0014")) << digit;
    }
    game.wait(1.5);
    EXPECT_TRUE(plays("Idle_0014", "Knight_0012_0014"));
}

TEST_F(Tools, OneObjectTurnsGrey) {
    EXPECT_EQ(game.find<platform::Image>("After").grey, 1);
    EXPECT_EQ(game.find<platform::Image>("Before").grey, 0);
}

}  // namespace
