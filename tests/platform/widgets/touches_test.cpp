/*
 * Checks which object a touch reaches and what buttons and input make of it. Touches go to the
 * frontmost area under the pointer, as decided by cameras, panels, depths, clips and the order of
 * the hierarchy, and the game's recorder notes what was told to whom. The map of these areas can
 * be built whole or for one point, and both must agree after any change in the scene. The last
 * tests follow buttons from press to release, and keys and pointer from the queue to named buttons
 * and axes.
 */
#include "platform/widgets/touches.h"

#include <limits>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/render/panel.h"
#include "platform/widgets/button.h"
#include "support/recorder.h"

namespace platform {
namespace {

using test::RecordedGame;

// The middle of the 720 by 1280 screen, which is the origin of the scene.
constexpr playtest::Point middle{360, 640};

TEST(Touches, GoToTheFrontmostAreaThatIsReallyThere) {
    // Each row is laid over button A and tapped in the middle. A locked button or a bare collider
    // still takes the touch, so nothing is noted, whereas an image lets it through. The turned
    // strip passes about 35 beside the middle, so only a test against its bounding box would hit
    // it. Tiny's edge is 35.5 away and is still hit, so the touch area reaches beyond a small
    // widget. The clip covers 15 to 65 across and leaves the middle out. A layer counts only when
    // a camera sees it.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Button name="B" size="99 99" click="Recorder.note B"/>)", "B"},
        {R"(<Button name="B" size="99 99" click="Recorder.note B" shown="false"/>)", "A"},
        {R"(<Button name="B" size="99 99" click="Recorder.note B" enabled="false"/>)", "A"},
        {R"(<Button name="B" size="99 99" click="Recorder.note B" scale="0"/>)", "A"},
        {R"(<Button name="B" size="99 99" click="Recorder.note B" scale="1 1 0"/>)", "B"},
        {R"(<Button name="B" size="99 99" click="Recorder.note B" interactable="false"/>)", ""},
        {R"(<Button name="B" size="400 9" click="Recorder.note B" at="50 0" rotation="45"/>)", "A"},
        {R"(<Collider name="Blocker" size="300 300"/>)", ""},
        {R"(<Image name="Picture" picture="white" size="300 300"/>)", "A"},
        {R"(<Panel name="P" depth="-1"><Button size="99 99" click="Recorder.note B"/></Panel>)",
         "A"},
        {R"(<Widget name="W" depth="-1" size="99 99"><Button click="Recorder.note B"/></Widget>)",
         "A"},
        {R"(<Widget name="Tiny" size="9 9" at="40 0"><Button click="Recorder.note B"/></Widget>)",
         "B"},
        {R"(<Panel name="P" clip="50 50" clip_centre="40 0">
              <Button name="B" size="99 99" click="Recorder.note B"/></Panel>)",
         "A"},
        {R"(<Camera name="Eye" layers="1" depth="1" at="3 0 -10"/>
            <Button name="B" layer="1" size="1 1" at="3 0" click="Recorder.note B"/>)",
         "B"},
        {R"(<Button name="Unseen" layer="1" size="99 99" click="Recorder.note B"/>)", "A"},
    };
    for (const auto& [over, expected] : cases) {
        // What is written later lies in front when nothing else decides, so the added object comes
        // after A.
        RecordedGame game{R"(<Button name="A" size="200 200" click="Recorder.note A"/>)" +
                          std::string{over}};
        game.tap(middle);
        EXPECT_EQ(game.notes(), expected) << over;
    }
}

TEST(Touches, AnAreaOfNoNumberIsOutOfReachAndLeavesTheRestInReach) {
    // Each area in front of it would cut it in four pieces of no number.
    constexpr int in_front = 16;
    // Lost is written first and so lies behind all the buttons that follow.
    std::string areas =
        R"(<Object name="Half" scale="0.5"><Object name="Far"><Object name="Near">
             <Button name="Lost" at="20 0" size="99 99" click="Recorder.note L"/></Object></Object></Object>)";
    for (int area = 0; area < in_front; ++area) {
        // The buttons are 20 apart and 9 wide, from -160 to 140, so none hides another and all of
        // them have to be found. If every one cut Lost in four, sixteen of them would leave 4 to
        // the power of 16, over four billion pieces.
        areas += fmt::format(R"(<Button name="B{}" at="{} 0" size="9 9" click="Recorder.note B"/>)",
                             area, area * 20 - 160);
    }
    RecordedGame game{areas};
    // An endless step below a scaled parent gives the matrices below it corners of no number.
    game.object("Far").set_position({-std::numeric_limits<float>::infinity(), 0, 0});
    const std::vector<playtest::Control> controls = game.controls();
    // Finishing at all is part of the test: Lost must drop out before it is cut up, and the
    // sixteen sound buttons must not go with it.
    EXPECT_EQ(controls.size(), in_front);
    EXPECT_TRUE(std::ranges::none_of(
        controls, [](const playtest::Control& control) { return control.object == "Lost"; }));
}

TEST(Touches, MessagesComeBeforeBindingsAndDragsAreInScreenPixels) {
    // The window is twice as high as the game's 1280 points, so a move of 10 and -20 points
    // becomes 20 and 40 pixels, with y turned upwards. For each event the component's own message
    // is noted before the button's binding.
    RecordedGame game{R"(<Button name="B" size="200 200" click="Recorder.note clicked"
        press="Recorder.note pressed" release="Recorder.note released"><TouchRecorder/></Button>)",
                      {.window = {2000, 2560}}};
    game.down(middle);
    game.move(middle + Vec2{10, -20});
    game.up();
    EXPECT_EQ(game.notes(), "down, pressed, drag 20 40, up, released, click, clicked");
}

TEST(Touches, APointerRayMeetsColliders) {
    // The scale doubles the box to 100 by 100, so it spans 50 to 150 across and 150 to 250
    // upwards. The first point lies at 140, 240 in the scene and hits; the second, at 160, passes
    // beside it.
    RecordedGame game{R"(<Collider name="Box" at="100 200" scale="2" size="50 50"/>)"};
    game.move({500, 400});
    EXPECT_EQ(pointer_hit(game.engine()), (Vec3{140, 240, 0}));
    game.move({520, 400});
    EXPECT_FALSE(pointer_hit(game.engine()));
}

/// Each thing that decides what lies where is changed between two taps. A map of what lies at one
/// point must answer there, and for one object, as the whole map does, and both must follow.
TEST(Touches, AMapAtAPointFollowsEverythingThatDecidesWhatLiesThere) {
    using Change = void (*)(RecordedGame&);
    // Each row holds a name, the change to make, the point to look at afterwards and the object
    // that must then lie in front there.
    const std::tuple<const char*, Change, Vec2, const char*> cases[] = {
        {"as it was", [](RecordedGame&) {}, {60, 0}, "Front"},
        {"an area moves",
         [](RecordedGame& game) {
             // Front now spans -350 to -150, which uncovers Back at 60.
             game.object("Front").set_position({-250, 0, 0});
         },
         {60, 0},
         "Back"},
        {"what holds it moves",
         [](RecordedGame& game) {
             // Front itself keeps its local position; only its parent's move lifts it to between
             // 50 and 250, above the probe.
             game.object("Top").set_position({0, 150, 0});
         },
         {60, 0},
         "Back"},
        {"it grows",
         [](RecordedGame& game) {
             // Mid now reaches from -400 to 200 and so covers the probe at 180, which is beyond
             // Front's edge at 150.
             game.object("Mid").get<Collider>().size = {600, 100};
         },
         {180, 0},
         "Mid"},
        {"it shrinks",
         [](RecordedGame& game) { game.object("Front").set_scale(0.1f); },
         {60, 0},
         "Back"},
        {"a panel goes behind",
         [](RecordedGame& game) { game.object("Top").get<Panel>().depth = -1; },
         {60, 0},
         "Back"},
        {"a panel clips it away",
         [](RecordedGame& game) {
             // The clip now spans -350 to -50, while Front begins at -50, so nothing of it is left
             // at the probe.
             game.object("Top").get<Panel>().clip_offset = {-200, 0};
         },
         {60, 0},
         "Back"},
        {"a drawable goes behind",
         [](RecordedGame& game) { game.object("Mid").get<Widget>().depth = -1; },
         {-100, 0},
         "Back"},
        {"the hierarchy's order",
         [](RecordedGame& game) { game.object("Back").set_parent(nullptr); },
         {-100, 0},
         "Back"},
        {"a layer that no camera sees",
         [](RecordedGame& game) { game.object("Front").set_layer(2); },
         {60, 0},
         "Back"},
        {"hidden", [](RecordedGame& game) { game.object("Top").hide(); }, {60, 0}, "Back"},
        {"disabled",
         [](RecordedGame& game) { game.object("Front").get<Collider>().set_enabled(false); },
         {60, 0},
         "Back"},
        {"copied",
         [](RecordedGame& game) {
             // The copy must get surfaces of its own, apart from those of Mid, and lie in front of
             // Back just as Mid does.
             game.object("Mid").copy().set_position({-250, 0, 0});
         },
         {-250, 0},
         "Mid(Clone)"},
        {"destroyed", [](RecordedGame& game) { game.object("Top").destroy(); }, {60, 0}, "Back"},
        {"a camera turns away",
         [](RecordedGame& game) {
             // Seen from 300, Far appears at -50 instead of 250, although it has not moved itself.
             game.object("Eye").set_position({300, 0, -10});
         },
         {250, 200},
         "Back"},
        {"a camera goes behind",
         [](RecordedGame& game) { game.find<Camera>().depth = -1; },
         {250, 200},
         "Back"},
        {"a camera is disabled",
         [](RecordedGame& game) { game.find<Camera>().set_enabled(false); },
         {250, 200},
         "Back"},
    };
    // A point where nothing lies gives an empty name, so a miss fails the comparison instead of
    // being read through a null pointer.
    const auto frontmost = [](const TouchMap& map, Vec2 point) {
        const TouchSurface* surface = map.at(point);
        return surface ? surface->area->object().name() : std::string{};
    };
    // Two surfaces are the same only if area, camera, bounds and rank all agree, so a right answer
    // with an outdated place or order is still caught.
    const auto same = [](const TouchSurface& a, const TouchSurface& b) {
        return a.area == b.area && a.camera == b.camera && a.bounds == b.bounds && a.rank == b.rank;
    };
    for (const auto& [name, change, probe, expected] : cases) {
        // Front, Mid and Far each lie over Back, so taking one of them away at a probe brings Back
        // to light. Eye is orthographic with half the screen's height, so Far appears at its own
        // coordinates, 250 and 200.
        RecordedGame game{R"(
            <Panel name="Top" depth="2" clip="300 300"><Button name="Front" size="200 200" at="50 0"/>
            </Panel>
            <Button name="Back" size="700 700"><Collider name="Low" size="99 99" at="0 -150"/>
            </Button>
            <Widget name="Mid" size="100 100" at="-100 0"><Collider/></Widget>
            <Camera name="Eye" layers="1" depth="1" orthographic="true" half_height="640" at="0 0 -10"/>
            <Collider name="Far" layer="1" size="20 20" at="250 200"/>)"};
        const Touches& touches = game.engine().system<Touches>();
        // The tap and the query below come before the change, so anything kept from the old layout
        // would give a wrong answer afterwards.
        game.tap(middle);
        EXPECT_EQ(frontmost(touches.map_at({250, 200}), {250, 200}), "Far") << name;
        change(game);
        game.frame();
        const TouchMap whole = touches.map();
        EXPECT_EQ(frontmost(whole, probe), expected) << name;
        // The grid has 73 by 61 points, 4453 for each change, so edges far from the probe are
        // compared as well.
        for (float x = -360; x <= 360; x += 10) {
            for (float y = -300; y <= 300; y += 10) {
                const Vec2 point{x, y};
                const TouchMap at_point = touches.map_at(point);
                const TouchSurface* from_whole = whole.at(point);
                const TouchSurface* from_point = at_point.at(point);
                // Both maps must find something or both nothing; after that, one null check is
                // enough for the two pointers.
                ASSERT_EQ(from_whole == nullptr, from_point == nullptr)
                    << name << ' ' << x << ' ' << y;
                if (from_whole) {
                    ASSERT_TRUE(same(*from_whole, *from_point)) << name << ' ' << x << ' ' << y;
                }
            }
        }
        // An object's own surfaces are all there, in order, wherever the point is.
        for (const TouchSurface& surface : whole.surfaces()) {
            const Object& object = surface.area->object();
            std::vector<const TouchSurface*> own_whole;
            std::vector<const TouchSurface*> own_kept;
            // The point lies outside everything, so the surfaces can be there only because the
            // object was named.
            const TouchMap kept = touches.map_at({-1000, -1000}, &object);
            for (const TouchSurface& each : whole.surfaces()) {
                if (&each.area->object() == &object) {
                    own_whole.push_back(&each);
                }
            }
            for (const TouchSurface& each : kept.surfaces()) {
                // Everything in this map is collected without a filter, so a surface of any other
                // object would spoil the count.
                own_kept.push_back(&each);
            }
            // The sizes must agree before the loop below indexes both lists.
            ASSERT_EQ(own_whole.size(), own_kept.size()) << name << ' ' << object.name();
            for (std::size_t index = 0; index < own_whole.size(); ++index) {
                EXPECT_TRUE(same(*own_whole[index], *own_kept[index])) << name;
            }
        }
    }
}

TEST(Button, IsAlwaysReleasedButOnlyClickedUnderTheFinger) {
    using Meanwhile = void (*)(RecordedGame&);
    // A release is noted even if the button was hidden, covered or locked in the meantime, but a
    // click needs it to be still there, unlocked and under the finger. A destroyed button has
    // nobody left to note anything.
    const std::tuple<const char*, Meanwhile, const char*> cases[] = {
        {"stays on the squashed edge", [](RecordedGame&) {}, "release, click"},
        {"leaves",
         [](RecordedGame& game) {
             // This point is 240 to the right of the middle, well outside the button's half width
             // of 100.
             game.move({600, 640});
         },
         "release"},
        {"hidden", [](RecordedGame& game) { game.object("B").hide(); }, "release"},
        {"covered", [](RecordedGame& game) { game.object("Cover").show(); }, "release"},
        {"locked", [](RecordedGame& game) { game.find<Button>().set_interactable(false); },
         "release"},
        {"destroyed", [](RecordedGame& game) { game.object("B").destroy(); }, ""},
    };
    for (const auto& [name, meanwhile, expected] : cases) {
        RecordedGame game{R"(
            <Button name="B" size="200 200" click="Recorder.note click" release="Recorder.note release"/>
            <Collider name="Cover" size="720 1280" shown="false"/>)"};
        // The touch lies at 99, just within the edge at 100. The button shrinks while pressed and
        // its drawn edge moves inside the finger, which must not cost the click.
        game.down({459, 640});
        meanwhile(game);
        // The button gets a frame to meet the change before the finger lifts.
        game.frame();
        game.up();
        EXPECT_EQ(game.notes(), expected) << name;
    }
}

TEST(Button, SquashesWithoutLosingTheScaleThatCodeSets) {
    RecordedGame game{R"(<Button name="B" size="200 200" scale="2"/>)"};
    Object& button = game.object("B");
    game.down(middle);
    EXPECT_LT(button.scale().x, 2);
    // Code sets a new scale while the button is squashed; this becomes the one to return to, not
    // the 2 from before the press.
    button.set_scale(3);
    game.up();
    game.tap(middle);
    game.wait(1);
    EXPECT_EQ(button.scale(), Vec3{3});
    // No animation may go on running once the button is back at its scale.
    EXPECT_EQ(game.stats().routines, 0u);

    game.down(middle);
    // A hidden button cannot play its way back, so the scale has to be restored at once.
    button.hide();
    EXPECT_EQ(button.scale(), Vec3{3});
}

TEST(Button, IsGreyWhileNotInteractable) {
    RecordedGame game{
        R"(<Object name="B" use="ui/button"><Button interactable="false"/></Object>)"};
    // The grey follows the flag from the start and on every change, with no frame needed in
    // between.
    EXPECT_EQ(game.find<Image>().grey, 1);
    game.find<Button>().set_interactable(true);
    EXPECT_EQ(game.find<Image>().grey, 0);
}

TEST(Input, TapsQuickerThanAFrameAreHeldForOneAndLandWhereTheyWereMade) {
    RecordedGame game{R"(<Repeat count="2"><Button name="B" at="${i * 200} 0" size="99 99"
        press="Recorder.note press ${i}" click="Recorder.note click ${i}"/></Repeat>)"};
    // Everything is queued before the first frame, as if two taps had been made within one.
    Input& input = game.engine().system<Input>();
    for (const float x : {0, 200}) {
        input.queue_pointer({x, 0});
        input.queue_key(mouse_left, true);
        input.queue_key(mouse_left, false);
    }
    // Each frame takes in one change of the mouse button, so two taps need four frames. The
    // pointer's position stays in order with them; if only the last one counted, both taps would
    // land on button 1.
    for (const char* expected : {"press 0", "click 0", "press 1", "click 1"}) {
        game.frame();
        EXPECT_EQ(game.notes(), expected);
    }
}

TEST(Input, NamedButtonsAndAxesFollowTheirKeys) {
    RecordedGame game{""};
    Input& input = game.engine().system<Input>();
    EXPECT_EQ(input.axis("Horizontal"), 0);

    game.key("Space", true);
    EXPECT_TRUE(input.button_pressed("Jump") && input.button_held("Jump"));
    // Each call to key() lets a frame pass, so Jump is still held but no longer newly pressed.
    game.key("D", true);
    EXPECT_TRUE(!input.button_pressed("Jump") && input.button_held("Jump"));
    EXPECT_EQ(input.raw_axis("Horizontal"), 1);
    // The axis moves by 0.05 a frame, so it needs twenty frames to reach 1, while the raw axis is
    // there at once.
    EXPECT_NEAR(input.axis("Horizontal"), 0.05, 1e-4);
    game.wait(0.4);
    EXPECT_EQ(input.axis("Horizontal"), 1);

    game.key("D", false);
    game.key("Left", true);
    // The axis stood near 1, but the opposite key drops it to 0 first, so one frame gives -0.05.
    EXPECT_NEAR(input.axis("Horizontal"), -0.05, 1e-4) << "turning round starts from rest";

    game.move(middle + Vec2{0, -30});
    // A move of 30 points upwards counts as 3, a tenth with the sign turned.
    EXPECT_FLOAT_EQ(input.axis("Mouse Y"), 3);
    game.key("Space", false);
    EXPECT_TRUE(input.button_released("Jump"));
    // Mouse axes hold only the movement of the current frame, so the next frame without a move
    // reads 0.
    EXPECT_EQ(input.axis("Mouse Y"), 0);

    // Unknown names of axes and keys throw instead of reading as 0 or not held, so a misspelt name
    // is noticed.
    EXPECT_THROW(input.axis("Sideways"), Failure);
    EXPECT_THROW(input.key_held("Any"), Failure);
}

}  // namespace
}  // namespace platform
