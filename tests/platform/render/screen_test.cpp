/*
 * Builds scenes from markup, draws each through a Screen on an offscreen window and probes the
 * picture, which tests drawing order, cameras, lights, labels, lines and particles from the scene
 * down to the pixel. A test changes its objects or lets time pass with scene.wait(), then takes a
 * new shot to see the effect. Probes count from the middle of the canvas with y up.
 */
#include "platform/render/screen.h"

#include "pixels.h"
#include "platform/failure.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/render/model.h"
#include "platform/render/particles.h"
#include "platform/render/polyline.h"
#include "platform/resources/localisation.h"
#include "support/sandbox.h"

namespace test {
namespace {

using namespace platform;

const Sandbox::Files files{{"terms/English.csv", "Term,Text\nGold,Gold coins\n"},
                           {"terms/Korean.csv", "Term,Text\nGold,골드\n"},
                           {"models/Totem.xml", R"(<Model>
        <Sphere r="1" color="#ff0000" glow="1"/>
        <Part name="orb" at="0 0 -1"><Sphere r="0.3" color="#0000ff" glow="1"/></Part>
      </Model>)"}};

Bitmap shot(Sandbox& scene) {
    const Window window{{.offscreen = true}};
    return Screen{scene.engine(), window}.capture();
}

TEST(Drawing, GoesByPanelDepthThenOwnDepthThenHierarchy) {
    Sandbox scene{R"(
        <Object name="Window"><Panel depth="5"/>
          <Object name="List" at="0 300"><Panel clip="100 100" clip_offset="20 0" alpha="0.5"/>
            <Object name="Face" scale="5000"><Sprite picture="white" color="#ff0000"/></Object>
          </Object>
        </Object>
        <Object name="Raised"><Image picture="white" color="#00ff00" size="50 50" pivot="left" depth="9"/></Object>
        <Object name="Sheet"><Image picture="white" color="#0000ff" size="720 1280" depth="8"/></Object>
        <Object name="Later" at="0 -300"><Image picture="white" size="50 50" depth="8"/></Object>
        <Object name="Off"><Image picture="white" size="720 1280" depth="20" enabled="false"/></Object>)",
                  files};

    // The list's clip is 100 wide and moved by 20, so it spans x -30 to 70: 65 shows red at half
    // strength over the sheet and -35 does not. Raised has its pivot at the left and covers x 0 to
    // 50. Later shares the sheet's depth of 8 and shows because it follows it in the hierarchy.
    expect_pixels(shot(scene), {{{65, 300}, {0.5f, 0, 0.5f}},
                                {{-35, 300}, blue},
                                {{45, 0}, green},
                                {{-5, 0}, blue},
                                {{0, -300}, white}});
    // This is the sprite's whole extent, which the clip of 100 does not cut.
    EXPECT_EQ(scene.get<Sprite>("Face").world_rect(), Rect::around({0, 300}, {400, 400}));
}

TEST(Drawing, LightsFallOnTheModelsOfTheCamerasThatSeeThem) {
    Sandbox scene{R"(
        <Camera name="Eye" at="10 0 0" rotation="0 -90 0" layers="1" orthographic="true"/>
        <Model name="Wall" layer="1" at="-0.5 0 0" shape="box" size="1 12 7" emission="#000080"/>
        <Object name="Lights" layer="1">
          <Light kind="ambient" color="#000000"/>
          <Light name="Sun" kind="directional" rotation="0 -90 0" color="#00ff00" intensity="0.5"/>
          <Light name="Lamp" at="0.1 3 2" color="#ff0000" range="2"/>
          <Light name="Spent" at="0.1 -3 0" intensity="-1"/>
          <Light name="Unseen" at="0.1 -3 0" layer="2"/>
        </Object>)"};
    // The camera looks along -x with z to its right, at 100 canvas units to one of the world, so
    // the lamp at y 3, z 2 shines at (200, 300). Green 0.5 comes from the sun and blue 0.5 from
    // the wall's emission. The lamp's range of 2 does not reach z -2, which is 4 away. At (0,
    // -300) neither the negative light nor the one on an unseen layer changes anything.
    expect_pixels(shot(scene), {{{200, 300}, {1, 0.5f, 0.5f}},
                                {{-200, 300}, {0, 0.5f, 0.5f}},
                                {{0, -300}, {0, 0.5f, 0.5f}}});

    // With no light left, not even the black ambient one, the wall is drawn in its plain white.
    scene.object("Lights").hide();
    expect_pixels(shot(scene), {{{200, 300}, white}, {{0, -300}, white}});
}

TEST(Drawing, ALabelFollowsTheLanguageUntilItIsGivenAText) {
    Sandbox scene{R"(<Object name="Price"><Label term="Gold" size="200 30"/></Object>)", files};
    Label& label = scene.get<Label>("Price");
    const auto english = shot(scene).pixels;

    scene.engine().localisation().set_language("Korean");
    EXPECT_FALSE(shot(scene).pixels == english);
    EXPECT_EQ(label.reading().text(), "골드");
    EXPECT_EQ(label.object().copy().get<Label>().text(), "골드");

    // A given text cuts the tie to the term, so the change of language that follows leaves it
    // alone until set_term restores the tie.
    label.set_text(label.text() + " +3");
    scene.engine().localisation().set_language("English");
    EXPECT_EQ(label.text(), "골드 +3");
    label.set_term("Gold");
    EXPECT_EQ(label.text(), "Gold coins");
    EXPECT_TRUE(label.fits());
    label.size.x = 30;
    EXPECT_FALSE(label.fits());
}

TEST(Drawing, AMissingPictureIsAFailureUnlessItIsOnlyTried) {
    Sandbox scene{R"(<Object name="Icon"><Image picture="white"/></Object>)", files};
    Image& image = scene.get<Image>("Icon");
    EXPECT_THROW(image.set_picture("Icon/Nothing"), Failure);
    // A failed set_picture keeps the old picture, whereas a failed try_set_picture leaves none.
    EXPECT_TRUE(image.picture);
    EXPECT_FALSE(image.try_set_picture("Icon/Nothing"));
    EXPECT_FALSE(image.picture);
    expect_pixels(shot(scene), {{{0, 0}, black}});
}

TEST(Drawing, ModelsOnTheCanvasKeepTheirPlaceInTheOrderAndCopiesTheirOwnParts) {
    Sandbox scene{R"(
        <Object name="Monster" at="0 0 -500" scale="100 100"><Model file="Totem"/></Object>
        <Object name="Badge" at="0 80"><Image picture="white" size="20 20"/></Object>)",
                  files};
    Object& twin = scene.object("Monster").copy_at({150, 0, 500});
    twin.get<Model>().part("orb").set_position({0, -0.5f, -1});
    twin.get<Model>().flash = 0.5f;

    EXPECT_EQ(twin.children().size(), 1);
    // The badge and the twin come later in the hierarchy and show over the monster, though it
    // stands nearer at z -500. At (70, 0) the two bodies overlap and the twin's, flashed halfway
    // to white, wins. The first orb is still at (0, 0), since only the twin's was moved.
    expect_pixels(shot(scene), {{{0, 0}, blue},
                                {{-50, 0}, red},
                                {{-101, 0}, ink},
                                {{0, 80}, white},
                                {{70, 0}, {1, 0.5f, 0.5f}},
                                {{150, -50}, {0.5f, 0.5f, 1}}});
}

TEST(Drawing, ACameraDrawsItsLayersBetweenThePanels) {
    Sandbox scene{R"(
        <Object name="Button" at="100 -300"><Panel depth="1"/><Image picture="white" size="20 20"/></Object>
        <Object name="Backdrop"><Image picture="white" color="#00ff00" size="720 1280"/></Object>
        <Object name="Eye" at="-10 0 0" rotation="0 90 0">
          <Camera layers="3" depth="1" main="true" background="#0000ff" viewport="100 -300 400 400"/>
        </Object>
        <Object name="Yard" layer="3" rotation="0 90 0">
          <Object name="Wall" at="0 0 3" scale="50"><Sprite picture="white" color="#ffff00"/></Object>
          <Object name="Crate" at="1 0 0"><Model shape="box" size="2 2 2" color="#000000" outline="0"/></Object>
          <Object name="Unseen" at="0 0 -5" layer="4"><Model shape="sphere" size="9 9 9"/></Object>
        </Object>)",
                  files};

    // The viewport is 400 wide about (100, -300), so it spans x -100 to 300. The crate's left side
    // is on the line of sight and hides the wall only from x 100 on. The sphere on layer 4 stands
    // between the camera and both, and would cover them if it were drawn.
    expect_pixels(shot(scene), {{{-150, -300}, green},
                                {{-90, -300}, blue},
                                {{70, -300}, {1, 1, 0}},
                                {{130, -300}, black},
                                {{105, -300}, white}});
    const Camera& camera = *Camera::find_main(scene.engine());
    // A canvas point sent out along its ray and projected back must come out where it began.
    const Vec2 aim = *camera.canvas_point(camera.ray_through({170, -250}).at(7));
    EXPECT_NEAR(aim.x, 170, 0.01);
    EXPECT_NEAR(aim.y, -250, 0.01);
    scene.object("Eye").hide();
    EXPECT_EQ(Camera::find_main(scene.engine()), nullptr);
}

// At y -60 the ribbon reaches about 11 to each side and its ink 12 further, to 23, so 12 to the
// right is ink and 26 is paper. The object's scale doubles the width but not the outline, or 26
// would be ink too.
TEST(Drawing, ALineIsARibbonThatNarrowsAlongItsPointsWithinItsOutline) {
    Sandbox scene{R"(
        <Image name="Paper" picture="white" size="720 1280"/>
        <Object name="Lane" at="0 300" scale="2">
          <Polyline points="-100 0 0, 100 0 0, 100 -200 0" world_space="false" width="30 10"
            color="#ff0000" outline="12"/>
        </Object>)"};
    // It turns the corner at (200, 300), and is 60 wide at the left end and 20 at the foot.
    expect_pixels(shot(scene), {{{-190, 300}, red},
                                {{-190, 318}, red},
                                {{-190, 345}, white},
                                {{0, 300}, red},
                                {{0, 200}, white},
                                {{200, 0}, red},
                                {{200, -60}, red},
                                {{186, -60}, ink},
                                {{212, -60}, ink},
                                {{226, -60}, white}});
    scene.get<Polyline>("Lane").points.clear();
    expect_pixels(shot(scene), {{{-190, 300}, white}});
}

TEST(Drawing, AbsurdNumbersInASceneStillGiveAPicture) {
    Sandbox scene{R"(
            <Label name="Wide" at="0 300" text="Far and wide" size="2147483647 58"/>
            <Particles name="Flood" picture="white" rate="1e30" burst="2147483647" loop="true" speed="0"
              life="5" size="10" fade_out="0"/>)",
                  files};
    scene.wait(1);
    // At speed 0 the particles stay where they start, so white in the middle shows that the flood
    // is drawn despite its numbers.
    expect_pixels(shot(scene), {{{0, 0}, white}});
}

TEST(Drawing, ParticlesFlyWhetherOrNotAnyoneLooksAndThenClearUp) {
    Sandbox scene{R"(
            <Object name="Spark"><Particles picture="white" burst="1" spread="0" direction="0" speed="200"
              gravity="400" life="2" size="10" fade_out="0" autoplay="false" destroy_when_done="true"/></Object>)",
                  files};
    scene.get<Particles>("Spark").play();
    scene.wait(1);
    // After one second the particle has gone 200 across and 400 / 2 down, with no shot taken on
    // the way.
    expect_pixels(shot(scene), {{{200, -200}, white}, {{0, 0}, black}});
    // The 2.2 seconds in all outlast the life of 2, and destroy_when_done then removes the object
    // too.
    scene.wait(1.2f);
    EXPECT_EQ(scene.engine().find("Spark"), nullptr);
}

}  // namespace
}  // namespace test
