/*
 * Builds small scenes from markup, drives grids, bars, sliders and scrollbars through a test game,
 * and reads back positions, values and notes. Touches use screen units whose centre is 360, 640,
 * while positions count from that centre. Each test has its own game, so no state passes between
 * tests.
 */
#include <cmath>

#include "platform/render/image.h"
#include "platform/render/panel.h"
#include "platform/scene/world.h"
#include "platform/widgets/bar.h"
#include "platform/widgets/slider.h"
#include "support/recorder.h"

namespace platform {
namespace {

using test::RecordedGame;

TEST(Grid, PlacesItsChildrenAboutItsPivot) {
    // Last has index 3, or 4 when the hidden child counts. Three columns put index 3 in column 0
    // of row 1, and a top pivot shifts it left to -100. Nine columns measure only the four cells
    // in use: 3 - 1.5 cells gives 150.
    const std::pair<const char*, Vec2> last_of_five[] = {
        {"", {300, 0}},
        {R"(skip_hidden="false")", {400, 0}},
        {R"(columns="1")", {0, -150}},
        {R"(columns="3")", {0, -50}},
        {R"(columns="3" pivot="top")", {-100, -50}},
        {R"(columns="9" pivot="centre")", {150, 0}},
        {R"(columns="2" pivot="bottom_right")", {0, 0}},
    };
    for (const auto& [attributes, place] : last_of_five) {
        test::Game game{fmt::format(R"(<Grid name="Grid" cell="100 50" {}>
            <Object name="Hidden" shown="false"/><Repeat count="3"><Object name="A"/></Repeat>
            <Object name="Last" at="7 7"/></Grid>)",
                                    attributes)};
        EXPECT_EQ(Vec2{game.object("Last").position()}, place) << attributes;
    }
}

TEST(Grid, AnAutomaticOneClosesGaps) {
    test::Game game{R"(<Object name="Stars" use="ui/stars" count="3"/>)"};
    game.object("Star1").hide();
    game.object("Star2").destroy();
    game.wait(0.05);
    EXPECT_EQ(game.object("Star0").position().x, 0);
}

TEST(Bar, HoldsItsValueToItsRangeAndFadesAsAWhole) {
    test::Game game{R"(<Object name="Health" use="ui/bar"/>)"};
    Bar& bar = game.find<Bar>();
    // A plain clamp would let NaN through, as it compares false with everything; it must become 0.
    for (const auto& [given, held] : {std::pair{0.25f, 0.25f}, {7, 1}, {-1, 0}, {NAN, 0}}) {
        bar.set_value(given);
        EXPECT_EQ(bar.value(), held);
        EXPECT_EQ(game.find<Image>("Fill").amount, held);
    }
    bar.set_alpha(0.5f);
    EXPECT_EQ(game.find<Panel>("Health").alpha, 0.5f);
}

TEST(Bar, FillsAndFadesWhatIsOnItsObjectNowAfterTheFirstIsDestroyed) {
    test::Game game{R"(<Object name="Gauge"><Image/><Bar/></Object>)"};
    Object& gauge = game.object("Gauge");
    Bar& bar = gauge.get<Bar>();
    bar.set_value(0.25f);
    bar.set_alpha(0.5f);
    for (Component* first :
         std::initializer_list<Component*>{&gauge.get<Image>(), &gauge.get<Panel>()}) {
        // The markup has no Panel, so set_alpha must have added one. A bar that kept pointers to
        // either component would write to a dead one after this.
        game.engine().world().destroy_later(*first, 0);
    }
    game.frame();
    ASSERT_EQ(gauge.find<Image>(), nullptr);
    Image& image = gauge.add<Image>();
    bar.set_value(0.75f);
    EXPECT_EQ(image.amount, 0.75f);
    bar.set_alpha(0.25f);
    ASSERT_NE(gauge.find<Panel>(), nullptr);
    EXPECT_EQ(gauge.get<Panel>().alpha, 0.25f);
}

TEST(Slider, FollowsTheFingerAndReportsEachChangeOnce) {
    RecordedGame game{R"(<Panel name="View" clip="720 400"><ScrollView direction="horizontal"/>
        <Object name="S" use="ui/slider" min="-10" max="10" value="5" change="Recorder.note_number">
          <Slider whole_numbers="true"/></Object></Panel>)"};
    // Ten values span 200 units each way, so 355 gives -0.25 and 362 gives 0.1, both rounded to 0
    // and reported once. 719 is held at 10.
    game.down({355, 640});
    game.move({362, 640});
    game.move({460, 900});
    game.move({719, 640});
    EXPECT_EQ(game.object("View").position().x, 0) << "the slider keeps the finger";
    game.up();
    EXPECT_EQ(game.object("Knob").position().x, 200);
    game.find<Slider>().set_range(0, 4);
    EXPECT_EQ(game.notes(), "0, 5, 10, 4");
}

TEST(Scrollbar, IsGrippedWhereItsKnobIsTouched) {
    RecordedGame game{R"(<Widget name="Rail" size="400 30">
        <Scrollbar knob="@Knob" size="0.5" change="Recorder.note_number"/>
        <Widget name="Knob" size="1 30"/></Widget>)"};
    // The knob covers half of 400 units and can travel 200. Gripped inside, it must not jump:
    // moving 50 gives 50 / 200 = 0.25.
    game.down({340, 640});
    game.move({390, 640});
    game.up();
    EXPECT_EQ(game.notes(), "0.25");
    EXPECT_EQ(game.find<Widget>("Knob").world_rect(), (Rect{{-150, -15}, {50, 15}}));
    game.find<Scrollbar>().set_size(1);
    EXPECT_EQ(game.find<Widget>("Knob").world_rect(), (Rect{{-200, -15}, {200, 15}}));
}

}  // namespace
}  // namespace platform
