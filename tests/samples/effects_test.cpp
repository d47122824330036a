/*
 * Works the sample effects scene through its handlers, fields, keys and wheel, and checks the
 * resulting colours, angles and lights. The fixture loads the scene afresh for each test, and
 * open_page brings up the page that holds the objects concerned. Motion is compared with formulas
 * in engine time, while the wave shapes are tested directly, without a scene.
 */
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/model.h"
#include "samples/effects/colours_and_lights.h"
#include "samples/effects/effect_browser.h"
#include "support/game.h"

namespace samples {
namespace {

class Effects : public testing::Test {
protected:
    Effects() { game.load("Sample_Effects"); }
    // Pages count from one here, while the handler takes an index from zero: page 2 sends 1.
    void open_page(int page) { game.press("ObjectSetActive.AdjustSelected", page - 1); }
    // The release matters: without it a second strike of the same key, as with "Right" twice,
    // would be no new press.
    void strike(std::string_view key) {
        game.key(key, true);
        game.key(key, false);
    }
    Vec3 angles(std::string_view name) {
        return platform::euler_angles(game.object(name).rotation());
    }
    test::Game game;
};

TEST_F(Effects, SlidersColourTheSurfaceAndTheGlow) {
    // A fraction and a number far too large must both end on the same colour as 3.
    for (const char* selection : {"3", "2.5", "47"}) {
        game.call("MaterialColorSlider.AdjustColor", selection);
        game.call("EmisionColorSlider.AdjustColor", selection);
        game.frame();
        EXPECT_EQ(game.find<platform::Model>("Painted").color, (Color{1, 0.6784314f, 0}));
        EXPECT_EQ(game.find<platform::Model>("Glowing").emission, (Color{1, 0.6f, 0}));
    }
}

TEST_F(Effects, PressesGoRoundTheModelsFromTheSecond) {
    // The first press moves on from model 0, so the round starts at 1 and wraps from 4 back to 0.
    for (const int expected : {1, 2, 3, 4, 0, 1}) {
        game.press("change_model.OnPress");
        for (int pet = 0; pet < 5; ++pet) {
            EXPECT_EQ(game.object(fmt::format("Pet{}", pet)).is_shown(), pet == expected);
        }
    }
}

TEST_F(Effects, MoversFollowTheirSettings) {
    open_page(2);
    EXPECT_FALSE(game.object("Colours").is_shown());
    game.call("RotateOnce.Adjustfinished", 0);
    game.call("RotatePerPoint.AdjustPoint_z", 30);
    game.call("CameraZoom.AdjustPosition_Y", 2);
    const float spun = angles("Spinner").y;
    game.wait(0.5);
    EXPECT_NEAR(angles("Turner").y, 250, 0.1);
    // Measured as a difference because the spinner was already turning; 30 degrees in half a
    // second is 60 a second.
    EXPECT_NEAR(angles("Spinner").y - spun, 30, 0.1);
    EXPECT_NEAR(angles("Posed").z, 30, 0.1);
    EXPECT_NEAR(angles("Swinger").y, 50 * game.engine().time(), 0.1);
    EXPECT_EQ(game.object("Camera").position().y, 2);
    game.wait(2);
    // std::remainder maps an angle just below 360 to a small negative one, so both sides of a full
    // turn count as near 0.
    EXPECT_NEAR(std::remainder(angles("Turner").y, 360), 0, 0.1);
    // The swing has turned back at 90 degrees: at 2.5 seconds, 50 * 2.5 = 125 is mirrored to 180 -
    // 125 = 55.
    EXPECT_NEAR(angles("Swinger").y, 180 - 50 * game.engine().time(), 0.1);
    EXPECT_NEAR(game.object("Floater").position().y,
                2.2 + 0.25 * std::sin(2 * game.engine().time()), 1e-3);
}

TEST_F(Effects, EachSliderOfTheMoversSetsItsOwnFigure) {
    open_page(2);
    for (const auto& [type, setter, field] : {std::tuple{"RotatePerFrame", "AdjustSpeed", "speed"},
                                              {"RotatePerPoint", "AdjustPoint_x", "point_x"},
                                              {"RotatePerPoint", "AdjustPoint_y", "point_y"},
                                              {"RotatePerPoint", "AdjustPoint_z", "point_z"},
                                              {"CameraZoom", "AdjustPosition_X", "position_X"},
                                              {"CameraZoom", "AdjustPosition_Y", "position_Y"},
                                              {"CameraZoom", "AdjustPosition_Z", "position_Z"}}) {
        const std::string figure = fmt::format("{}.{}", type, field);
        // A marker value that the drag must replace. If no slider carried the handler, the marker
        // would remain and the check would fail.
        game.set(figure, "1234");
        for (const playtest::Control& slider : game.controls()) {
            if (slider.handler == fmt::format("{}.{}", type, setter)) {
                game.drag(slider.point, slider.point + Vec2{40, 0});
            }
        }
        EXPECT_NE(game.get(figure).number(), 1234) << setter;
    }
}

TEST_F(Effects, TheWheelZoomsWithinBounds) {
    // The steps build on each other: nine notches back stop at the upper bound of 20, one forward
    // takes off 5, and nine more would go far below zero but stop at 3.
    for (auto [notches, size] : {std::pair{-9.0f, 20}, {1.0f, 15}, {9.0f, 3}}) {
        game.wheel(notches);
        EXPECT_EQ(platform::Camera::find_main(game.engine())->half_height, size);
    }
}

TEST(Waves, HaveTheirShapes) {
    using enum enWaveFunctions;
    platform::Random random{1};
    // The position runs from 0 to 1 over one cycle. At 0.125 the triangle has climbed from -1 to 4
    // * 0.125 - 1 = -0.5; at 0.75 it is halfway down again, at 0.
    for (auto [wave, early, late] : {std::tuple{sinus, 0.7071, -1.0},
                                     {triangle, -0.5, 0.0},
                                     {square, 1.0, -1.0},
                                     {sawtooth, 0.125, 0.75},
                                     {inverted_saw, 0.875, 0.25}}) {
        EXPECT_NEAR(wave_height(wave, 0.125f, random), early, 1e-4);
        EXPECT_NEAR(wave_height(wave, 0.75f, random), late, 1e-4);
    }
}

TEST_F(Effects, LightsWaveSwingAndTakeTheirTint) {
    open_page(3);
    // A reference, so the conditions below see the light's current value on each frame and not a
    // copy.
    const float& alarm = game.find<platform::Light>("Alarm").intensity;
    game.wait_until([&] { return alarm > 1.8f; });
    game.wait_until([&] { return alarm < 0.7f; });
    game.set("LightDimer.alarmOn", "false");
    game.wait_until([&] { return alarm < 0.01f; });

    game.set("FlickeringLightsDimer.waveFunction", "square");
    const float& wave = game.find<platform::Light>("Wave").intensity;
    // A square wave takes just two values, so exact comparison works if the arithmetic is in the
    // same order: about 1.98 when high and 0.9 when low.
    game.wait_until([&] { return wave == 1.8f * (0.8f + 0.3f); });
    game.wait_until([&] { return wave == 1.8f * (0.8f - 0.3f); });
    EXPECT_EQ(game.find<platform::Light>("Tinted").color, Color::parse("#40e0ff"));
}

TEST_F(Effects, TheBrowserLeafsRoundAndATimedEffectFadesAway) {
    open_page(4);
    strike("Left");
    EXPECT_TRUE(game.shows("Crystal Ring"));
    EXPECT_EQ(game.engine().find("Star Fountain(Clone)"), nullptr);
    game.wait(3.5);
    EXPECT_EQ(game.find<platform::Animator>("Ring").state(), "fade");
    game.wait(0.6);
    EXPECT_EQ(game.engine().find("Crystal Ring(Clone)"), nullptr);
    // Two steps right undo the step left and go one further, past the fountain to the fireball.
    strike("Right");
    strike("Right");
    EXPECT_NE(game.engine().find("Circling Fireball(Clone)"), nullptr);

    for (const char* button : {"cam", "light", "chara"}) {
        game.press(fmt::format("FTMC01_ClickToSpawn.OnClick_{}", button));
    }
    // The camera button has stopped the circling, so the angle must stay the same for a whole
    // second.
    const float circled = angles("boom").y;
    game.wait(1);
    EXPECT_EQ(angles("boom").y, circled);
    EXPECT_FALSE(game.object("Sun").is_shown() || game.object("Robot").is_shown());
}

TEST_F(Effects, TheDigitsLoadTheFirstTwoScenes) {
    for (const auto& [digit, scene] : {std::pair{"2", "Title"}, {"1", "Boot"}}) {
        // Loaded again on each round, because the digit pressed before has left this scene.
        game.load("Sample_Effects");
        game.key(digit, true);
        EXPECT_EQ(game.scene(), scene);
    }
}

}  // namespace
}  // namespace samples
