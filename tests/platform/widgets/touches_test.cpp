#include "platform/widgets/touches.h"

#include "platform/input/input.h"
#include "platform/render/image.h"
#include "platform/widgets/button.h"
#include "support/recorder.h"

namespace platform {
namespace {

using test::RecordedGame;

constexpr playtest::Point middle{360, 640};

TEST(Touches, GoToTheFrontmostAreaThatIsReallyThere) {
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
        RecordedGame game{R"(<Button name="A" size="200 200" click="Recorder.note A"/>)" +
                          std::string{over}};
        game.tap(middle);
        EXPECT_EQ(game.notes(), expected) << over;
    }
}

TEST(Touches, MessagesComeBeforeBindingsAndDragsAreInScreenPixels) {
    RecordedGame game{R"(<Button name="B" size="200 200" click="Recorder.note clicked"
        press="Recorder.note pressed" release="Recorder.note released"><TouchRecorder/></Button>)",
                      {.window = {2000, 2560}}};
    game.down(middle);
    game.move(middle + Vec2{10, -20});
    game.up();
    EXPECT_EQ(game.notes(), "down, pressed, drag 20 40, up, released, click, clicked");
}

TEST(Touches, APointerRayMeetsColliders) {
    RecordedGame game{R"(<Collider name="Box" at="100 200" scale="2" size="50 50"/>)"};
    game.move({500, 400});
    EXPECT_EQ(pointer_hit(game.engine()), (Vec3{140, 240, 0}));
    game.move({520, 400});
    EXPECT_FALSE(pointer_hit(game.engine()));
}

TEST(Button, IsAlwaysReleasedButOnlyClickedUnderTheFinger) {
    using Meanwhile = void (*)(RecordedGame&);
    const std::tuple<const char*, Meanwhile, const char*> cases[] = {
        {"stays on the squashed edge", [](RecordedGame&) {}, "release, click"},
        {"leaves",
         [](RecordedGame& game) {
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
        game.down({459, 640});
        meanwhile(game);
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
    button.set_scale(3);
    game.up();
    game.tap(middle);
    game.wait(1);
    EXPECT_EQ(button.scale(), Vec3{3});
    EXPECT_EQ(game.stats().routines, 0u);

    game.down(middle);
    button.hide();
    EXPECT_EQ(button.scale(), Vec3{3});
}

TEST(Button, IsGreyWhileNotInteractable) {
    RecordedGame game{
        R"(<Object name="B" use="ui/button"><Button interactable="false"/></Object>)"};
    EXPECT_EQ(game.find<Image>().grey, 1);
    game.find<Button>().set_interactable(true);
    EXPECT_EQ(game.find<Image>().grey, 0);
}

TEST(Input, TapsQuickerThanAFrameAreHeldForOneAndLandWhereTheyWereMade) {
    RecordedGame game{R"(<Repeat count="2"><Button name="B" at="${i * 200} 0" size="99 99"
        press="Recorder.note press ${i}" click="Recorder.note click ${i}"/></Repeat>)"};
    Input& input = game.engine().system<Input>();
    for (const float x : {0, 200}) {
        input.queue_pointer({x, 0});
        input.queue_key(mouse_left, true);
        input.queue_key(mouse_left, false);
    }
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
    game.key("D", true);
    EXPECT_TRUE(!input.button_pressed("Jump") && input.button_held("Jump"));
    EXPECT_EQ(input.raw_axis("Horizontal"), 1);
    EXPECT_NEAR(input.axis("Horizontal"), 0.05, 1e-4);
    game.wait(0.4);
    EXPECT_EQ(input.axis("Horizontal"), 1);

    game.key("D", false);
    game.key("Left", true);
    EXPECT_NEAR(input.axis("Horizontal"), -0.05, 1e-4) << "turning round starts from rest";

    game.move(middle + Vec2{0, -30});
    EXPECT_FLOAT_EQ(input.axis("Mouse Y"), 3);
    game.key("Space", false);
    EXPECT_TRUE(input.button_released("Jump"));
    EXPECT_EQ(input.axis("Mouse Y"), 0);

    EXPECT_THROW(input.axis("Sideways"), Failure);
    EXPECT_THROW(input.key_held("Any"), Failure);
}

}  // namespace
}  // namespace platform
