/*
 * Records pictures, text and meshes in a DrawList, has a Renderer paint the list into a bitmap,
 * and probes single pixels of it. Points count from the middle of the canvas with y up, and what
 * nothing paints stays black. Later entries paint over earlier ones, and a clip, view or lighting
 * holds for the entries after it, so the lines that build a list depend on their order. The
 * folder, pictures, window and renderer come from one fixture, made anew for each test.
 */
#include "platform/render/renderer.h"

#include <glm/ext/matrix_transform.hpp>

#include <bit>
#include <set>

#include "pixels.h"
#include "platform/failure.h"
#include "platform/models/shapes.h"
#include "platform/resources/resources.h"
#include "support/temporary_folder.h"

namespace test {
namespace {

using namespace platform;

constexpr Matrix unmoved{1};

Rect square(Vec2 centre, float side) {
    return Rect::around(centre, Vec2{side});
}

/// "ui/frame": a red frame 8 wide, blue along the top, around a clear middle. "sky": solid green.
const std::filesystem::path& write_pictures(const TemporaryFolder& folder) {
    // The last four columns are the borders that slicing keeps. The frame's 12 take in its 8
    // painted pixels and 4 clear ones.
    folder.write("pictures.csv",
                 "Path,Width,Height,Left,Top,Right,Bottom\n"
                 "ui/frame,32,32,12,12,12,12\nsky,400,400,0,0,0,0\n");
    std::filesystem::create_directory(folder.path() / "ui");
    Bitmap frame{32, 32};
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The distance to the nearest edge decides: (3, 20) is 3 from the left and red, (16,
            // 16) is 15 from the nearest and clear. Row 0 is the top, so y < 8 is the blue strip.
            const bool on_frame = std::min({x, y, 31 - x, 31 - y}) < 8;
            frame.at(x, y) = on_frame ? Pixel::of(y < 8 ? blue : red) : Pixel{};
        }
    }
    frame.write_png(folder.path() / "ui/frame.png");
    Bitmap sky{400, 400};
    std::ranges::fill(sky.pixels, Pixel::of(green));
    sky.write_png(folder.path() / "sky.png");
    return folder.path();
}

class Rendering : public testing::Test {
protected:
    // Members are made in this order and destroyed in reverse. The folder must exist before
    // write_pictures fills it, the files before Resources is given their folder, and the window
    // outlives the renderer.
    TemporaryFolder folder;
    Resources resources{{write_pictures(folder)}};
    Pictures pictures{resources};
    // Filed as ui/frame, but found by its last name alone and in another case.
    Picture frame = pictures.require("Frame");
    Picture sky = pictures.require("sky");
    Picture plain = pictures.require("white");
    Window window{{.offscreen = true}};
    Renderer renderer;
    DrawList list;
};

TEST_F(Rendering, TintsBlendsGreysAndClips) {
    list.picture(sky, unmoved, whole_canvas, {});
    list.picture(plain, unmoved, square({-200, 400}, 200), {red.with_alpha(0.5f)});
    list.picture(plain, unmoved, square({0, 400}, 50), {.color = red, .additive = true});
    list.picture(sky, unmoved, square({200, 400}, 50), {.grey = 1});
    // An opacity below 0 must act as 0, and one above 1 as 1, without wrapping round on the way to
    // a byte.
    list.picture(plain, unmoved, square({0, 200}, 50), {red.with_alpha(-0.08f)});
    list.picture(plain, unmoved, square({200, 200}, 50), {red.with_alpha(1.1f)});
    list.set_clip(square({0, 0}, 40));
    // The turned square covers the whole clip, which itself stays upright: (19, 19), near its
    // corner, is blue and (20, 0) is just outside.
    list.picture(plain, glm::rotate(unmoved, 0.5f, {0, 0, 1}), square({0, 0}, 100), {blue});
    list.set_clip(whole_canvas);
    list.picture(plain, unmoved, square({0, -200}, 50), {blue});

    expect_pixels(renderer.capture(list), {{{-200, 400}, {0.5f, 0.5f, 0}},
                                           {{0, 400}, {1, 1, 0}},
                                           {{200, 400}, {0.59f, 0.59f, 0.59f}},
                                           {{0, 200}, green},
                                           {{200, 200}, red},
                                           {{19, 19}, blue},
                                           {{20, 0}, green},
                                           {{0, -200}, blue}});
}

TEST_F(Rendering, SlicesTilesAndFills) {
    // Slicing keeps the border at its own size. On a square that spans y 100 to 500 the blue is
    // still 8 deep, from 492 to 500, and 488 already shows the clear part.
    list.sliced(frame, unmoved, square({0, 300}, 400), {});
    // Tiles of 32 run down from the top. The second starts at y -32, which puts its blue strip at
    // -32 to -40, and is cut off at -48.
    list.tiled(frame, unmoved, {{-300, -48}, {-220, 0}}, {});
    // Left keeps the quarter at the right, x 25 to 50. Clockwise starts at the top, and 0.375 of a
    // turn is 135 degrees: (40, -330) lies at about 127 and is painted, (30, -340) at about 143
    // and is not.
    list.filled(plain, unmoved, square({0, -100}, 100), {}, Fill::Left, 0.25f);
    list.filled(plain, unmoved, square({0, -300}, 100), {}, Fill::Clockwise, 0.375f);

    expect_pixels(renderer.capture(list), {{{0, 495}, blue},
                                           {{0, 488}, black},
                                           {{-195, 300}, red},
                                           {{0, 104}, red},
                                           {{-252, -36}, blue},
                                           {{-252, -16}, black},
                                           {{-252, -52}, black},
                                           {{30, -100}, white},
                                           {{20, -100}, black},
                                           {{48, -252}, white},
                                           {{40, -330}, white},
                                           {{30, -340}, black},
                                           {{-10, -260}, black}});
}

TEST_F(Rendering, LetterboxesTheCanvasAndItsClips) {
    list.picture(sky, unmoved, square({0, 0}, 4000), {});
    list.set_clip({{0, 0}, {200, 200}});
    list.picture(plain, unmoved, whole_canvas, {red});

    // The 720 by 1280 canvas fits at half size, 360 wide, so the bars begin 180 from the middle
    // although the sky is far wider. The clip's 200 becomes 100.
    expect_pixels(renderer.capture(list, {1000, 640}), {{{179, 0}, green},
                                                        {{181, 0}, black},
                                                        {{98, 98}, red},
                                                        {{102, 98}, green},
                                                        {{-2, 9}, green}});
}

TEST_F(Rendering, LeavesOutOnlyWhatAnOpaquePanelHides) {
    const Matrix mirrored = glm::scale(unmoved, {-1, 1, 1});
    // Stretched to 640, the picture is 20 times its size and its painted border 160 wide, around a
    // clear middle that hides nothing.
    list.picture(frame, mirrored, square({0, 0}, 640), {});
    list.picture(plain, unmoved, square({-200, 200}, 200), {green.with_alpha(0.5f)});
    list.set_clip(square({200, -200}, 150));
    // The clip cuts the sky to 150 wide and the blue panel covers 130 of that, so a rim of 10 must
    // still be painted. (270, -200) lies in it.
    list.picture(sky, unmoved, square({200, -200}, 400), {});
    list.set_clip(whole_canvas);
    list.picture(plain, unmoved, square({200, -200}, 130), {blue});

    for (const glm::ivec2 surface : {glm::ivec2{720, 1280}, {360, 640}}) {
        const Bitmap shot = renderer.capture(list, surface);
        const auto at = [&](Vec2 point) { return point * (static_cast<float>(surface.x) / 720); };
        expect_pixels(shot, {{at({0, 300}), blue},
                             {at({0, 0}), black},
                             {at({0, -200}), red},
                             {at({290, -200}), red},
                             {at({200, -290}), red},
                             {at({270, -200}), green},
                             {at({200, -200}), blue},
                             {at({-250, 250}), mix(blue, green, 0.5f)}});
    }
}

TEST_F(Rendering, CutsOnlyClearCornersOffARoundPicture) {
    // The shape sits 0.1 off the middle, so corners cut without heeding the mirroring could bite
    // into it.
    const PictureInfo egg{.size = {201, 151}, .shape = [](Vec2 at) {
                              return glm::length(at - Vec2{0.1f, 0}) < 0.9f ? 0.5f : 0;
                          }};
    const Matrix mirrored = glm::scale(unmoved, {-1, 1, 1});
    // Without an octagon there would be no corners to cut, and the comparison below would prove
    // nothing.
    ASSERT_TRUE(Coverage{Bitmap::load(egg)}.octagon());
    const Rect area = Rect::around({0, 0}, egg.size * 3.0f);
    list.picture(egg, mirrored, area, {});
    const Bitmap whole = renderer.capture(list);

    // Halves are drawn uncut.
    list.clear();
    list.picture(egg, mirrored, {area.min, {0, area.max.y}}, {}, {{0, 0}, {0.5f, 1}});
    list.picture(egg, mirrored, {{0, area.min.y}, area.max}, {}, {{0.5f, 0}, {1, 1}});
    EXPECT_TRUE(std::ranges::equal(whole.pixels, renderer.capture(list).pixels,
                                   [](Pixel a, Pixel b) { return std::abs(a.r - b.r) <= 2; }));
    expect_pixels(whole, {{{0, 0}, {0.5f, 0.5f, 0.5f}}});
}

TEST_F(Rendering, LoadsOnlyWhatShowsAndReleasesWhatNoLongerDoes) {
    list.picture(sky, unmoved, square({0, 0}, 400), {});
    // The blue covers the first sky, and the second lies at x 700 to 1100, off a canvas that ends
    // at 360. Neither needs its texture.
    list.picture(plain, unmoved, whole_canvas, {blue});
    list.picture(sky, unmoved, square({900, 0}, 400), {});
    renderer.capture(list);
    const std::size_t without_sky = renderer.texture_bytes();

    DrawList with_sky = list;
    with_sky.picture(sky, unmoved, square({0, 0}, 400), {});
    for (int round = 0; round < 2; ++round) {
        expect_pixels(renderer.capture(with_sky), {{{0, 0}, green}, {{0, 300}, blue}});
        EXPECT_GT(renderer.texture_bytes(), without_sky);
        // The release is asked for right after a frame with the sky. By the end of the next frame,
        // which lacks it, its bytes must be gone, and the second round has to load it afresh.
        renderer.release_unused();
        renderer.capture(list);
        EXPECT_EQ(renderer.texture_bytes(), without_sky);
    }
    EXPECT_THROW(pictures.require("ui/sky"), Failure);
}

TEST_F(Rendering, OutlinedTextKeepsSharpEdgesWhenMagnified) {
    Typesetter typesetter;
    const TextLayout bar = typesetter.lay_out("I", {.size = 20});
    list.text(bar, glm::scale(unmoved, Vec3{8}),
              {.color = red, .outline = 2, .outline_color = blue});
    const Bitmap shot = renderer.capture(list);

    expect_pixels(shot, {{{0, 0}, red}, {{18, 0}, blue}, {{-18, 0}, blue}, {{34, 0}, black}});
    // From the middle to x 33 the colour changes twice, red to blue and blue to black, so three
    // mixed pixels leave little more than one for each edge.
    int blurred = 0;
    for (int x = 0; x < 34; ++x) {
        const Pixel pixel = pixel_at(shot, {x, 0});
        blurred += !testing::Value(pixel, testing::AnyOf(Shows(red), Shows(blue), Shows(black)));
    }
    EXPECT_LE(blurred, 3);
}

// A frame makes at most one of the lit shaders built for a number of lamps, and a model that needs
// another meanwhile is drawn with one that takes the number as it goes. Both must paint alike.
TEST_F(Rendering, LitModelsLookTheSameBeforeTheirShadersAreMade) {
    MeshData cube = shapes::box(Vec3{110});
    MeshData ball = shapes::sphere(Vec3{60}, 16);
    cube.find_shading();
    ball.find_shading();
    const Matrix turned = glm::rotate(glm::rotate(unmoved, 0.6f, {0, 1, 0}), 0.4f, {1, 0, 0});
    std::vector<Lighting> lightings;
    for (int lamps = 0; lamps <= Lighting::most_lamps; ++lamps) {
        Lighting& lighting = lightings.emplace_back();
        lighting.sun = Vec3{0.4f, 0.35f, 0.3f};
        lighting.to_sun = glm::normalize(Vec3{-1, 2, -1});
        lighting.lamp_count = lamps;
        for (int lamp = 0; lamp < lamps; ++lamp) {
            // Each column stands at x -280 + 140 * lamps, and its lamps at -75, -25 and so on from
            // there, in front of the figures.
            lighting.lamp_places[lamp] = {-280 + 140 * lamps + 50 * lamp - 75, 0, -90};
            lighting.lamp_colors[lamp] = {0.2f * (lamp + 1), 0.5f, 0.8f - 0.15f * lamp};
            lighting.lamp_ranges[lamp] = 320;
        }
    }
    const auto draw_all = [&] {
        DrawList models;
        for (int lamps = 0; lamps <= Lighting::most_lamps; ++lamps) {
            const float x = -280.0f + 140.0f * static_cast<float>(lamps);
            models.set_view({.spatial = true});
            models.set_lighting(lightings[lamps]);
            models.mesh(cube, glm::translate(unmoved, {x, 200, 0}) * turned, {.tint = red});
            models.mesh(ball, glm::translate(unmoved, {x, -200, 0}), {.tint = white});
        }
        return renderer.capture(models);
    };

    const Bitmap first = draw_all();
    Bitmap ready = first;
    // Two frames for each number of lamps, 0 and most_lamps included, leave time to spare when one
    // shader is made in a frame.
    for (int frame = 0; frame < 2 * (Lighting::most_lamps + 1); ++frame) {
        ready = draw_all();
    }
    EXPECT_EQ(first.pixels, ready.pixels);
    // The lamps show: no two of the balls' middles are lit alike.
    std::set<std::uint32_t> middles;
    for (int lamps = 0; lamps <= Lighting::most_lamps; ++lamps) {
        middles.insert(std::bit_cast<std::uint32_t>(pixel_at(ready, {-280 + 140 * lamps, -200})));
    }
    EXPECT_EQ(middles.size(), Lighting::most_lamps + 1);
}

// A closed figure's outline is drawn as strips along its edges, which must paint what the back
// of a swollen hull did: a ring around the figure, and none around a plate that stands only a
// little out of it.
TEST_F(Rendering, AnOutlineAlongTheEdgesPaintsWhatAHullDid) {
    MeshData cube = shapes::box(Vec3{160});
    MeshData plate = shapes::box(Vec3{60, 60, 8});
    MeshData ball = shapes::sphere(Vec3{90}, 16);
    const Matrix turned = glm::rotate(glm::rotate(unmoved, 0.15f, {0, 1, 0}), 0.1f, {1, 0, 0});
    const Matrix cube_place = glm::translate(unmoved, {0, 250, 0}) * turned;
    // Straight on, and in perspective from 1,000 before the middle, where a unit is a pixel.
    constexpr float eye = 1000;
    constexpr float near = 100;
    constexpr float far = 3000;
    Matrix perspective{0};
    // With w = z + 1000, a point at z 0 keeps its x and y. Depth runs from -1 at z -900, which is
    // near, to 1 at z 2000, which is far.
    perspective[0][0] = perspective[1][1] = eye;
    perspective[2][2] = (far + near) / (far - near);
    perspective[3][2] = perspective[2][2] * eye - 2 * far * near / (far - near);
    perspective[2][3] = 1;
    perspective[3][3] = eye;
    for (const View& view :
         {View{.spatial = true}, View{.projection = perspective, .spatial = true}}) {
        const bool straight_on = view.projection[2][3] == 0;
        const auto draw = [&] {
            DrawList models;
            models.set_view(view);
            models.mesh(cube, cube_place, {.tint = red, .outline = 3});
            // Its front two pixels before the cube's.
            models.mesh(plate, glm::translate(cube_place, {0, 0, -78}),
                        {.tint = blue, .outline = 3});
            models.mesh(ball, glm::translate(unmoved, {0, -250, 0}) * turned,
                        {.tint = white, .outline = 3});
            return renderer.capture(models);
        };
        for (MeshData* mesh : {&cube, &plate, &ball}) {
            mesh->find_shading();
            mesh->find_outline();
            ASSERT_FALSE(mesh->outline.empty());
        }
        const Bitmap strips = draw();
        for (MeshData* mesh : {&cube, &plate, &ball}) {
            // draw holds the meshes by reference, so emptying the outlines here makes the next
            // shot use hulls.
            mesh->outline = {};
        }
        const Bitmap hulls = draw();

        const auto is_ink = [](Pixel pixel) { return testing::Value(pixel, Shows(ink)); };
        int ink_pixels = 0;
        int differing = 0;
        for (std::size_t index = 0; index < hulls.pixels.size(); ++index) {
            ink_pixels += is_ink(hulls.pixels[index]);
            differing += is_ink(hulls.pixels[index]) != is_ink(strips.pixels[index]);
        }
        // Guards against two shots that agree only because neither has an outline.
        EXPECT_GT(ink_pixels, 2000) << straight_on;
        EXPECT_LT(differing, ink_pixels / 10) << straight_on;
        for (const Bitmap* shot : {&strips, &hulls}) {
            if (straight_on) {
                // Tilted by 0.1, the cube's top edge stands at 250 + 80 * (cos 0.1 + sin 0.1),
                // about 337.6, and the ink reaches 3 further: 338 is ink and 345 is not.
                // Perspective shifts the edges, so these points are checked only straight on.
                expect_pixels(*shot, {{{0, 338}, ink},
                                      {{0, 345}, black},
                                      {{0, 160}, ink},
                                      {{0, 150}, black},
                                      {{0, -341}, ink},
                                      {{0, -350}, black}});
            }
            int ink_on_face = 0;
            // This square takes in the plate and the cube's face around it. The plate stands out
            // by 2, less than the outline's 3, and so may show no ring.
            for (int y = 250 - 60; y <= 250 + 60; ++y) {
                for (int x = -60; x <= 60; ++x) {
                    ink_on_face += is_ink(pixel_at(*shot, {x, y}));
                }
            }
            EXPECT_EQ(ink_on_face, 0) << (shot == &strips ? "strips" : "hulls") << straight_on;
        }
    }
}

// A fading figure lays down its depths first and is then blended; its outline fades with it.
TEST_F(Rendering, AFadingFigureKeepsItsOutline) {
    // The closed cube is outlined with strips and the other with a hull, and both must fade alike.
    // Ink at half opacity over black is half as bright.
    for (const bool closed : {true, false}) {
        MeshData cube = shapes::box(Vec3{160});
        cube.find_shading();
        if (closed) {
            cube.find_outline();
        }
        const Matrix turned = glm::rotate(glm::rotate(unmoved, 0.15f, {0, 1, 0}), 0.1f, {1, 0, 0});
        DrawList models;
        models.set_view({.spatial = true});
        models.mesh(cube, glm::translate(unmoved, {0, 250, 0}) * turned,
                    {.tint = red.with_alpha(0.5f), .outline = 3});
        const Bitmap shot = renderer.capture(models);
        const Color half_ink{ink.r / 2, ink.g / 2, ink.b / 2};
        expect_pixels(shot, {{{0, 338}, half_ink}, {{0, 345}, black}, {{0, 160}, half_ink}});
    }
}

}  // namespace
}  // namespace test
