/*
 * Drives scroll views by finger, wheel and code, and checks where they come to rest. Scrolling
 * moves the view object itself, while the panel's clip has to move the other way by the same
 * amount, so that the window stays put on the screen. The points given to the game count from the
 * top left of a 720 by 1280 screen, whereas positions count from its middle with y upwards.
 */
#include "platform/widgets/scroll_view.h"

#include "platform/animation/tweens.h"
#include "platform/render/panel.h"
#include "support/recorder.h"

namespace platform {
namespace {

using test::RecordedGame;

/// Rows of 100 in a window of 400, so that it scrolls from 0 to 100 for each row beyond four.
std::string list_of(int rows) {
    // Doubled braces come out of the formatting as single ones, so each row's click carries ${i},
    // its own index. Row 0 has its middle at 150, right under the window's top edge at 200.
    return fmt::format(R"(<Panel name="View" clip="400 400"><ScrollView padding="0"/>
        <Grid name="Rows" at="0 150" columns="1"><Repeat count="{}">
          <Widget name="Row" size="200 100"><Button click="Recorder.note ${{i}}"/></Widget>
        </Repeat></Grid></Panel>)",
                       rows);
}

constexpr std::string_view strip = R"(<Panel name="View" at="0 217" clip="720 200">
    <ScrollView direction="horizontal" centre_on="@Icons"/>
    <Grid name="Icons" cell="370 0"><Repeat count="4"><Object name="Icon"/></Repeat></Grid></Panel>)";

// The clip is given in the view's own space, so only its world position tells whether the window
// has stayed at the origin.
Vec2 window_middle(RecordedGame& game) {
    return game.object("View").to_world({game.find<Panel>().clip_rect().centre(), 0});
}

TEST(ScrollView, ADragScrollsInsteadOfClickingAndTheWindowStays) {
    RecordedGame game{list_of(20)};
    game.down({360, 790});
    // Five points are too little for a drag. The touch lies 150 below the middle, on the row at
    // -150, which is row 3.
    game.move({360, 785});
    game.up();
    EXPECT_EQ(game.notes(), "3") << "a shaky tap is still a tap";

    game.down({360, 790});
    game.move({360, 590});
    // The finger rests before it lifts, so no speed is left and the view stays at the 200 it was
    // dragged.
    game.wait(0.5);
    game.up();
    game.wait(1);
    EXPECT_EQ(game.notes(), "");
    EXPECT_NEAR(game.object("View").position().y, 200, 0.1);
    EXPECT_EQ(window_middle(game), Vec2{0});

    // With the view moved up by 200, row 5 lies under the same point. The second tap is 250 below
    // the middle, and the window ends at 200.
    game.tap({360, 790});
    game.tap({360, 890});
    EXPECT_EQ(game.notes(), "5") << "nothing is touched outside the window";
}

TEST(ScrollView, AFlickCarriesOnAndEndsWithinTheContent) {
    const std::tuple<int, float, float> cases[] = {
        // rows, the finger's way up, where it comes to rest
        {20, 150, 150 + 600 * 0.35f},
        {6, 150, 200},
        {6, -150, 0},
        {2, 150, 0}};
    for (const auto& [rows, way, rest] : cases) {
        RecordedGame game{list_of(rows)};
        game.drag({530, 640}, {530, 640 - way});  // beside the rows
        game.wait(3);
        EXPECT_NEAR(game.object("View").position().y, rest, 1) << rows << " rows, " << way;
        EXPECT_FALSE(game.find<ScrollView>().spring_target());
    }
}

TEST(ScrollView, AGlideGivesWayToCodeThatPlacesTheView) {
    RecordedGame game{list_of(20)};
    game.drag({360, 790}, {360, 590});
    // The view would still be gliding; the position set by code must end that and hold.
    game.object("View").set_position({0, 40, 0});
    game.wait(1);
    EXPECT_EQ(game.object("View").position().y, 40);
    EXPECT_EQ(window_middle(game), Vec2{0});
}

TEST(ScrollView, TheWheelScrollsAndResetGoesHome) {
    RecordedGame game{list_of(6)};
    // The pointer has to be over the window before the wheel turns.
    game.move({360, 640});
    game.wheel(-1);
    game.wheel(-1);
    game.wait(1);
    EXPECT_EQ(game.object("View").position().y, 200);
    game.call("ScrollView.reset");
    EXPECT_EQ(game.object("View").position().y, 0);
    EXPECT_EQ(window_middle(game), Vec2{0});
}

TEST(ScrollView, RestsExactlyOnAChild) {
    // The icons are 370 apart, so a slow drag needs more than 185 to pass the halfway point: 100
    // falls back and 220 goes on. A quick one of 100 is enough for the next icon, and the ends at
    // 0 and -1110 stop everything else.
    const std::tuple<float, double, float> cases[] = {
        // the finger's way left, its seconds, where it comes to rest
        {100, 2, 0},
        {220, 2, -370},
        {100, 0.1, -370},
        {600, 0.1, -1110},
        {-100, 0.1, 0}};
    for (const auto& [way, seconds, rest] : cases) {
        RecordedGame game{strip};
        game.drag({610, 423}, {610 - way, 423}, seconds);
        game.wait(1);
        EXPECT_EQ(game.object("View").position(), (Vec3{rest, 217, 0})) << way << " in " << seconds;
    }
}

TEST(ScrollView, SpringsAlongWithATweenAndReturnsFromBeyondItsEnd) {
    // The first aim is the third icon, where the view may stay. The second lies 370 beyond the
    // first icon, so the view has to come back to 0.
    for (const auto& [aim, rest] : {std::pair{-740, -740}, {370, 0}}) {
        RecordedGame game{strip};
        Object& view = game.object("View");
        view.get<ScrollView>().spring_to({aim, 217, 0});
        tween::move(view, {aim, 217, 0}, 0.2f).play();
        for (int frame = 0; frame < 90; ++frame) {
            game.frame();
            // Checked on every frame, since a clip that follows the view one frame late would show
            // up only while it moves.
            ASSERT_NEAR(window_middle(game).x, 0, 0.01);
        }
        EXPECT_EQ(view.position().x, rest);
    }
}

}  // namespace
}  // namespace platform
