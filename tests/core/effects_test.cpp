/*
 * Runs the visual effects in small scenes and checks opacity, scale, position and text as time
 * passes. Routines are started by name or by calling the method, and then frames are advanced and
 * the objects inspected. The checks therefore depend on the order of the waits, each of which adds
 * to the time already spent. Two small classes are registered for the tests, one as a screen with
 * messages and one as a monster whose state a tween looks at.
 */
#include "core/button_scale.h"
#include "core/center_message.h"
#include "core/fixture.h"
#include "core/global_function.h"
#include "core/tween.h"
#include "core/vfx.h"
#include "platform/audio/sound.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"
#include "support/sandbox.h"

namespace core {
namespace {

using platform::Label;

// Shared by the fade and the pop tests. The arrow starts hidden, so the pop has to show it.
constexpr char targets[] = R"(
    <Image name="Image" picture="white"/> <Sprite name="Sprite" picture="white"/>
    <Label name="Label" text="x"/> <Object name="Arrow" shown="false"/>)";

TEST(Fades, StepToTheFirstValuePastTheirBound) {
    // Routine, target, starting opacity, writes, seconds until the last one, its value, and the
    // bound that this value has just passed.
    const std::tuple<const char*, const char*, float, int, double, float, float> cases[] = {
        {"Fade_out_UISprite", "Image", 1, 12, 1.2, -0.08f, 0},
        {"Fade_out_UISprite", "Image", 0, 0, 0, 0, 0},
        {"Fade_In_UISprite", "Image", 0, 10, 1.0, 1, 1},
        {"Fade_Out_UILabel", "Label", 1, 10, 1.5, 0, 0},
        {"Fade_In_UILabel", "Label", 1, 11, 0.7, 1, 1},
        {"Fade_Out_Sprite", "Sprite", 1, 12, 1.2, -0.08f, 0},
        {"Fade_In_Sprite", "Sprite", 0, 10, 1.0, 1, 1},
        {"Fade_In_Sprite_08", "Sprite", 0, 11, 1.1, 0.88f, 0.8f},
    };
    constexpr double frame_seconds = 1.0 / 60;
    SmallGame game{targets};
    for (const auto& [routine, target, from, expected_writes, seconds, to, bound] : cases) {
        // A reference, so the loop below sees each change that the routine makes.
        float& alpha = game.find<platform::Drawable>(target).color.a;
        alpha = from;
        game.find<VFX>().start(routine, game.object(target));
        int writes = 0;
        int last_write = 0;
        float seen = from;
        for (int frame = 0; frame < 120; ++frame, game.frame()) {
            // `exchange` stores the current opacity and returns the previous one, so only a change
            // counts as a write. The look at frame 0 comes before the first `game.frame()` and so
            // catches what the start itself wrote.
            if (std::exchange(seen, alpha) != alpha) {
                ++writes;
                last_write = frame;
            }
        }
        EXPECT_EQ(writes, expected_writes) << routine;
        // Each wait ends on the first frame after its time.
        EXPECT_GE(last_write * frame_seconds, seconds - frame_seconds / 2) << routine;
        // Each write may come up to a frame late, and the delays add up: twelve writes in 1.2
        // seconds may take 1.2 + 12 / 60 = 1.4 seconds.
        EXPECT_LE(last_write * frame_seconds, seconds + writes * frame_seconds) << routine;
        EXPECT_NEAR(alpha, to, 1e-5) << routine;
        if (writes > 0) {
            // The comparison is strict although some final values are given as 0 or 1. Adding up
            // floats leaves a tiny excess over the bound, which the tolerance of 1e-5 above lets
            // through.
            EXPECT_TRUE(from > bound ? alpha < bound : alpha > bound) << routine << ": " << alpha;
        }
    }

    // A scene may end in mid-fade, and that is no failure.
    game.find<VFX>().start("Fade_out_UISprite", game.object("Image"));
    game.object("Image").destroy();
    game.wait(0.5);
}

TEST(Pops, SwellAndSettle) {
    SmallGame game{targets};
    VFX& effects = game.find<VFX>();
    Object& label = game.object("Label");
    Object& arrow = game.object("Arrow");
    Object& icon = game.object("Image");
    effects.start(effects.Bigger_Status(label.get<Label>(), arrow, 0.4f));
    effects.start(effects.BiggerAndBack(icon));
    game.wait(0.25);
    // Three scales are packed into one vector to be compared at once. The factor 0.4 makes the
    // label and the arrow swell to 1 + 0.4 = 1.4.
    EXPECT_EQ((Vec3{label.scale().x, arrow.scale().x, icon.scale().x}), (Vec3{1.4f, 1.4f, 1.2f}));
    game.wait(1);
    EXPECT_EQ((Vec3{label.scale().x, arrow.scale().x, icon.scale().x}), Vec3{1});
    EXPECT_TRUE(arrow.is_shown());

    effects.start("Bigger_UILabel", label);
    game.wait(0.5);
    // The arrow is still shown 1.25 seconds after the pop began and has to be gone by 1.75.
    EXPECT_FALSE(arrow.is_shown());
    EXPECT_NEAR(label.scale().x, 2, 1e-5);

    effects.Off_Sound();
    EXPECT_EQ(platform::global_volume(game.engine()), 0);
    effects.On_Sound();
    EXPECT_EQ(platform::global_volume(game.engine()), 1);
}

TEST(SkillTexts, ShowTheNumbersOfTheOwnersLevel) {
    SmallGame game;
    // The three entries differ on purpose: a character's text follows its skill level and a pet's
    // follows its smelting, while Weapon_0 has nothing set.
    game.set(keys::skill_level("Character_0"), 3);
    game.set(keys::skill_level("Character_1"), 0);
    game.set(keys::smelting("Pet_0"), 4);
    const VFX& effects = game.find<VFX>();
    const std::array<const char*, 3> cases[] = {
        {"Character_0", "Skill_0", "12 30 15 12.5 12%"},
        {"Pet_0", "Skill_0", "14 30 15 12.5 14%"},
        {"Weapon_0", "Skill_1", "10.5 0 0.25 100 10.5%"},
        {"Character_1", "Skill_1", "10.4 0 0.25 100 10.4%"}};
    for (const auto& [owner, skill, expected] : cases) {
        // "^^^" stands twice in the pattern, so a replacement that stopped at the first one would
        // fail. The % after it must survive.
        EXPECT_EQ(effects.SkillDescription("^^^ $$$ @@@ ### ^^^%", owner, skill), expected);
    }
    // The two classes do not agree: for the same pet and skill this one gives 13.3 where `VFX`
    // gives 14, so neither can stand in for the other.
    EXPECT_EQ(game.find<GlobalFunctionZorv>().SkillDescription("^^^", "Pet_0", "Skill_0"), "13.3");
    EXPECT_EQ(effects.SkillColor("Skill_0"), effects.SkillColor_Color32.at(2));
    EXPECT_EQ(effects.SkillColor("Skill_1"), effects.SkillColor_Color32.at(13));
}

// The base describes itself first so that its own fields stay known; the declared routine can then
// be started by name.
struct Screen : CenterMessage {
    static void describe(Description<Screen> type) {
        CenterMessage::describe(type);
        DECLARE(type, Send_CenterMassage);
    }
};

struct Monster : Behaviour {
    // `Tween` cannot know this type, so the field has to be declared under its name to be found.
    static void describe(Description<Monster> type) { DECLARE(type, monsterstats); }
    std::string monsterstats = "Normal";
};

// Handed to the sandbox, which needs both classes registered before its markup can name them.
void add_classes(platform::Registry& registry) {
    registry.add<Screen, Monster>();
}

TEST(CenterMessage, RisesFadesAndIsReadyForTheNext) {
    test::Sandbox scene{R"(<VFX name="VFX"/> <Screen name="Screen"/>
                           <Include file="center_message.xml"/>)",
                        {},
                        add_classes};
    auto& screen = scene.get<Screen>("Screen");
    auto& label = scene.get<Label>("CenterMassage_Text");

    screen.show_message("NotEnoughGold");
    scene.wait(1.9f);
    EXPECT_EQ(label.term(), "NotEnoughGold");
    // After 1.9 seconds the message has arrived at its aim and is still fully opaque.
    EXPECT_EQ(label.object().position(), scene.object("CenterMassage_Transform_Aim").position());
    EXPECT_EQ(label.color.a, 1);
    scene.wait(2);
    // At 3.9 seconds the label has faded out but is still shown. By 4.1 it is hidden, and its
    // opacity and place are restored for the next message.
    EXPECT_TRUE(label.is_shown());
    EXPECT_LE(label.color.a, 0);
    scene.wait(0.2f);
    EXPECT_FALSE(label.is_shown());
    EXPECT_EQ(label.color.a, 1);
    EXPECT_EQ(label.object().position(), scene.object("CenterMassage_Text_Base").position());

    // A screen that is hidden in mid-message takes it down, and the next one is not left faded.
    screen.show_message("NotEnoughGold");
    // The wait ends inside the fade, so hiding the screen here would leave a half-faded label if
    // nothing reset it.
    scene.wait(2.5f);
    screen.hide();
    scene.wait(2);
    EXPECT_FALSE(label.is_shown());
    screen.show();
    screen.start("Send_CenterMassage", "NotEnoughGold");
    EXPECT_EQ(label.text(), "NotEnoughGold");
    EXPECT_EQ(label.color.a, 1);
}

// Enemy serves both as the monster that is shaken and as the left half of the banner, and Other is
// the right half. Both halves share Rest as their base.
constexpr char markers[] = R"(
    <Object name="Left" at="-10 0"/> <Object name="Right" at="10 0"/> <Object name="Rest" at="0 5"/>
    <Monster name="Enemy"/> <Object name="Other"/>
    <Tween name="Tween" Enemy="@Enemy" StopTime_InMid="1"
           BossAppearance_Left="@Enemy" BossAppearance_Aim_Left="@Left" BossAppearance_Left_Base="@Rest"
           BossAppearance_Right="@Other" BossAppearance_Aim_Right="@Right" BossAppearance_Right_Base="@Rest"/>)";

TEST(Tween, ShakesOnlyALivingMonster) {
    test::Sandbox scene{markers, {}, add_classes};
    Object& monster = scene.object("Enemy");
    const auto shake = [&] {
        scene.get<Tween>("Tween").MonstershakeTween(monster, monster, scene.object("Left"),
                                                    scene.object("Right"), 0.5f);
    };
    shake();
    // Each move takes half a second, so the samples fall at its end: four swings between the
    // markers, then the way back to 0.
    for (const float x : {-10, 10, -10, 10, 0}) {
        scene.wait(0.5f);
        EXPECT_NEAR(monster.position().x, x, 0.01);
    }
    monster.get<Monster>().monsterstats = "Dead";
    // A dead monster must stay where it is, at 0, when the first swing would have taken it to -10.
    shake();
    scene.wait(0.5f);
    EXPECT_NEAR(monster.position().x, 0, 0.01);
}

TEST(Tween, BringsTheBossBannerInAndOut) {
    test::Sandbox scene{markers, {}, add_classes};
    scene.get<Tween>("Tween").start("BossTextTween");
    // Moving the marker after the start must not matter, because the tween has already taken its
    // aim: the left half still ends at -10, not at 99.
    scene.object("Left").set_position(Vec3{99});
    scene.wait(0.9f);
    EXPECT_EQ(scene.object("Enemy").position().x, -10);
    EXPECT_EQ(scene.object("Other").position().x, 10);
    // That makes 1.6 seconds in all, enough for the way in, the stop of one second and the way
    // back.
    scene.wait(0.7f);
    EXPECT_EQ(scene.object("Enemy").position(), scene.object("Rest").position());
    EXPECT_EQ(scene.object("Other").position(), scene.object("Rest").position());
}

TEST(Button_Scale, ShrinksUnderTheFingerAndBouncesBack) {
    // The button's own squash is off, so the scales below come from Button_Scale. They are
    // relative to the starting scale: a factor of 0.25 on 2 gives 1.5 when pressed and 2.5 at the
    // peak.
    test::Game game{R"(<Image name="Button" picture="button_gold" scale="2">
                         <Button squash="false" release="Button_Scale.Release"/>
                         <Button_Scale Bigger_Factor="0.25"/>
                       </Image>)"};
    const Object& button = game.object("Button");
    game.down(game.point_of(button));
    // The list begins with the scale under the finger, before the release.
    std::vector scales{button.scale().x};
    game.up();
    for (int frame = 0; frame < 20; ++frame, game.frame()) {
        // Only changes are recorded, so frames in which the scale rests do not alter the expected
        // sequence.
        if (button.scale().x != scales.back()) {
            scales.push_back(button.scale().x);
        }
    }
    EXPECT_EQ(scales, (std::vector{1.5f, 2.0f, 2.25f, 2.5f, 2.25f, 2.0f}));
}

}  // namespace
}  // namespace core
