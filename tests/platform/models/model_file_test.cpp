/*
 * Loads small models written as XML in the tests and checks what comes out: messages for mistakes,
 * the geometry of shapes, runs and outlines, includes, mirrored parts and clips. Nearly all go
 * through model_of(), which writes the elements into a temporary folder next to an includable
 * "stand" and loads the result. The geometry is not compared with stored meshes; the tests work
 * out volumes, planes, bounds and neighbours again from the triangles.
 */
#include "platform/models/model_file.h"

#include <gmock/gmock.h>
#include <glm/geometric.hpp>

#include <limits>

#include "platform/failure.h"
#include "platform/resources/resources.h"
#include "support/temporary_folder.h"

namespace test {
namespace {

using namespace platform;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// `elements` stand on the file's second line.
ModelData model_of(std::string_view elements) {
    const TemporaryFolder folder;
    folder.write("models/Toy.xml", fmt::format("<Model>\n{}\n</Model>", elements));
    // The values on the first element are defaults that an <Include> may replace, and <Content/>
    // marks where the children of the <Include> go. The box stays on the second line, as an
    // expected message names that line.
    folder.write("models/stand.xml", R"(<Model tint="#ff0000" height="1">
        <Box size="$height" color="$tint"/>
        <Part name="top" at="0 5 0"><Content/></Part>
      </Model>)");
    return load_model(Resources{{folder.path()}}, "Toy");
}

MATCHER_P(IsNear, point, "") {
    // The conversion lets a column of a matrix be passed as it is: pose[part][3], with four
    // numbers, holds the place of a part.
    return glm::distance(Vec3{arg}, point) < 1e-3f;
}

TEST(ModelFile, AMistakeIsNamedWithItsFileAndLine) {
    // The messages are matched in part. For the first case only the place counts, as the text
    // after it comes from malformed XML. A bad value handed to an include is reported where it is
    // used, in stand.xml, and not where it was given.
    const std::pair<const char*, const char*> mistakes[] = {
        {R"(<Sphere r=1/>)", "Toy.xml:2: "},
        {R"(<Blob/>)", "Toy.xml:2: there is no shape <Blob>"},
        {R"(<Sphere/>)", "Toy.xml:2: <Sphere> needs \"r\""},
        {R"(<Sphere r="big"/>)", "Toy.xml:2: \"r\" holds \"big\""},
        {R"(<Sphere r="1" colour="#ffffff"/>)", "Toy.xml:2: <Sphere> has no use for \"colour\""},
        {R"(<Sphere r="1" color="red"/>)", "Toy.xml:2: \"red\" is not a colour"},
        {R"(<Sphere r="1" sides="0"/>)", "Toy.xml:2: \"sides\" is a whole number"},
        {R"(<Sphere r="$size"/>)", "Toy.xml:2: the file's first element gives no value for $size"},
        {R"(<Box size="1" on="0 0"/>)", "Toy.xml:2: \"on\" needs two angles and a <Sphere>"},
        {R"(<Tube points="0 0 0 1, 1 1"/>)", "Toy.xml:2: the point \"1 1\" needs 4 numbers"},
        {R"(<Tube points="0 0 0 1, 0 0 0 1"/>)", "Toy.xml:2: <Tube> has no surface"},
        {R"(<Extrude points="0 0, 0 0" depth="1"/>)", "Toy.xml:2: <Extrude> has no surface"},
        {R"(<Sphere r="1 0 1"/>)", "Toy.xml:2: <Sphere> has no surface"},
        {R"(<Part name="a"/><Part name="a"/>)", "Toy.xml:2: there is already a part \"a\""},
        {R"(<Include file="lost"/>)", "Toy.xml:2: there is no file \"models/lost.xml\""},
        {R"(<Include file="../../secret"/>)", "Toy.xml:2: there is no file"},
        {R"(<Include file="Toy"/>)", "Toy.xml:2: \"models/Toy.xml\" includes itself"},
        {R"(<Include file="stand" height="tall"/>)", "stand.xml:2: \"size\" holds \"tall\""},
        {R"(<Clip name="c" length="1"><Event time="2" call="X"/></Clip>)",
         "Toy.xml:2: the time \"2\" is not within the clip"},
        {R"(<Clip name="c" length="1"><Track><Key time="1"/><Key time="0"/></Track></Clip>)",
         "Toy.xml:2: a key must come later"},
        {R"(<Clip name="c" length="1"><Track part="tail"><Key time="0"/></Track></Clip>)",
         "Toy.xml:2: the model has no part \"tail\""}};
    for (const auto& [elements, message] : mistakes) {
        EXPECT_THAT([&] { model_of(elements); }, ThrowsMessage<Failure>(HasSubstr(message)))
            << elements;
    }
}

TEST(ModelFile, SolidsFaceOutwardAndEncloseTheirVolumeEvenWhenMirrored) {
    // The second value is the volume of one solid: a cone of radius 1 and height 3 has pi * 1 * 3
    // / 3 = 3.14, and the L-shaped outline covers 4 - 1 = 3 at a depth of 1. Round shapes have 64
    // sides to come close enough to the ideal volume.
    const std::pair<const char*, float> solids[] = {
        {R"(<Box size="1 2 3"/>)", 6},
        {R"(<Box size="2" round=".1"/>)", 7.9f},
        {R"(<Sphere r="1" sides="64"/>)", 4.19f},
        {R"(<Cone r="1" height="3" sides="64"/>)", 3.14f},
        {R"(<Lathe points="1 1, 1 0" sides="64"/>)", 3.14f},
        {R"(<Extrude points="0 0, 0 2, 1 2, 1 1, 2 1, 2 0" depth="1"/>)", 3},
        {R"(<Tube points="0 0 0 1, 0 0 9 1" sides="64"/>)", 29.3f}};
    for (const auto& [solid, expected] : solids) {
        // Mirroring keeps the solid and adds its image, so the mesh holds two. The group stands
        // away from the origin in each direction, so that the two do not coincide.
        const MeshData mesh =
            model_of(fmt::format(R"(<Group at="5 1 2" mirror="true">{}</Group>)", solid))
                .parts[0]
                .mesh;
        float volume = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const MeshVertex& a = mesh.vertices[mesh.indices[i]];
            // Points to the side from which the corners run counter-clockwise, which has to be the
            // outside.
            const Vec3 front = glm::cross(mesh.vertices[mesh.indices[i + 1]].position - a.position,
                                          mesh.vertices[mesh.indices[i + 2]].position - a.position);
            // Each triangle and the origin span a tetrahedron, whose signed volume is a sixth of
            // this product. Over a closed surface the parts outside the solid cancel out, wherever
            // it stands. An image left with its corners in the old order would count as negative
            // and cancel the original.
            volume += glm::dot(a.position, front) / 6;
            // Strictly greater, so a triangle without area fails too.
            ASSERT_GT(glm::dot(front, a.normal), 0) << solid;
        }
        // Half of the sum is one solid; 2 % allows for flat sides in place of round ones.
        EXPECT_NEAR(volume / 2, expected, expected * 0.02f) << solid;
    }
}

TEST(ModelFile, TrianglesRunInOrderAsFlatOrNotAndNoWiderThanALamp) {
    // Flat faces ('f') have one normal and do not glow; the others are 'c'. A box has 12
    // triangles, and a flat run needs 16. A run is at most 4 wide, unless it is one triangle.
    const std::tuple<const char*, std::string, std::size_t> models[] = {
        {R"(<Box size="1" repeat="3" step="2 0 0"/>)", "f", 2},
        {R"(<Box size="1 1 9" repeat="3" step="2 0 0"/>)", "f", 36},
        {R"(<Sphere r="1"/><Cone r="1" height="2" sides="8" at="3 0 0"/>)", "c", 2},
        {R"(<Cone r="1" height="2" sides="24"/>)", "fc", 2},
        {R"(<Sphere r="1"/><Box size="1" at="3 0 0"/><Sphere r="1" at="6 0 0"/>)", "c", 3},
        {R"(<Sphere r="1"/><Box size="1" repeat="2" step="2 0 0"/><Sphere r="1"/>)", "cfc", 3},
        {R"(<Box size="1" repeat="2" step="2 0 0"/><Box size="1" faceted="true" round=".2"/>)", "f",
         1},
        {R"(<Box size="1" repeat="2" step="2 0 0"/><Box size="1" glow=".5"/><Sphere r="1"/>)", "fc",
         2},
        {R"(<Group glow="1"><Box size="1" repeat="2" step="1 0 0"/></Group>)", "c", 1}};
    for (const auto& [elements, kinds, run_count] : models) {
        const MeshData mesh = model_of(elements).parts[0].mesh;
        std::string found;
        std::uint32_t next = 0;
        for (const FaceRun& run : mesh.runs) {
            const char kind = run.flat ? 'f' : 'c';
            // Neighbouring runs of one kind were split for their width alone, so they add a single
            // letter.
            if (found.empty() || found.back() != kind) {
                found += kind;
            }
            // Runs must follow each other without a gap or an overlap; with the check after the
            // loop, that `next` ends at the last index, each triangle is in exactly one run.
            EXPECT_EQ(run.first, next) << elements;
            next += run.count;
            // Gathered again from the corners, to be compared with the bounds that the run
            // carries.
            MeshBounds bounds;
            bool glows = false;
            for (std::uint32_t index = run.first; index < next; index += 3) {
                const auto corner = [&](int corner) -> const MeshVertex& {
                    return mesh.vertices[mesh.indices[index + corner]];
                };
                // The normal of the triangle itself. In a flat run the normals stored at all three
                // corners must agree with it.
                const Vec3 plane =
                    glm::normalize(glm::cross(corner(1).position - corner(0).position,
                                              corner(2).position - corner(0).position));
                for (const int other : {0, 1, 2}) {
                    bounds.add(corner(other).position);
                    glows = glows || corner(other).glow > 0;
                    if (run.flat) {
                        EXPECT_THAT(corner(other).normal, IsNear(plane)) << elements;
                    }
                }
            }
            EXPECT_FALSE(run.flat && glows) << elements;
            EXPECT_THAT(run.bounds.min, IsNear(bounds.min)) << elements;
            EXPECT_THAT(run.bounds.max, IsNear(bounds.max)) << elements;
            const Vec3 size = bounds.size();
            // A single triangle may be wider, since a run cannot hold less than one.
            EXPECT_TRUE(run.count == 3 || std::max({size.x, size.y, size.z}) <= 4) << elements;
        }
        EXPECT_EQ(next, mesh.indices.size()) << elements;
        EXPECT_EQ(found, kinds) << elements;
        EXPECT_EQ(mesh.runs.size(), run_count) << elements;
    }
}

TEST(ModelFile, AnOutlineJoinsTheTrianglesOfAClosedSurfaceSideBySide) {
    // Whether it closes, the places shared, and the sides that join two triangles (0 for any). A
    // painted patch has no outline, and leaves its host closed.
    const std::tuple<const char*, bool, std::size_t, std::size_t> models[] = {
        {R"(<Box size="1"/>)", true, 8, 18},
        {R"(<Box size="1" repeat="2" step="1 0 0"/>)", true, 12, 36},
        {R"(<Sphere r="1" sides="8"/><Patch r=".2 .3" at="0 0 1"/>)", true, 0, 0},
        {R"(<Patch r=".2 .3"/>)", false, 0, 0}};
    for (const auto& [elements, closed, places, side_count] : models) {
        const MeshData mesh = model_of(elements).parts[0].mesh;
        const MeshOutline& outline = mesh.outline;
        EXPECT_EQ(outline.empty(), !closed) << elements;
        if (places > 0) {
            // Each place is stored twice in a row, at the same position: first with `outer` 0,
            // then with 1.
            EXPECT_EQ(outline.corners.size(), 2 * places) << elements;
            EXPECT_EQ(outline.sides.size(), side_count) << elements;
        }
        // Every triangle has three sides and every side belongs to two triangles. This holds for
        // an empty outline as well, as 0 = 0.
        EXPECT_EQ(2 * outline.sides.size(), 3 * outline.triangles.size()) << elements;
        for (std::size_t corner = 0; corner < outline.corners.size(); corner += 2) {
            EXPECT_EQ(outline.corners[corner].position, outline.corners[corner + 1].position);
            EXPECT_EQ(outline.corners[corner].outer, 0);
            EXPECT_EQ(outline.corners[corner + 1].outer, 1);
            EXPECT_NE(outline.corners[corner].outline_normal, Vec3{0});
        }
        for (const OutlineSide& side : outline.sides) {
            // Both triangles of a side must contain both of its ends, each once; a triangle with a
            // repeated corner would fail.
            for (const std::uint32_t triangle : {side.left, side.right}) {
                EXPECT_TRUE(std::ranges::count(outline.triangles[triangle], side.from) == 1 &&
                            std::ranges::count(outline.triangles[triangle], side.to) == 1)
                    << elements;
            }
        }
    }
    // With a triangle gone the surface is open, and is outlined by its hull.
    MeshData open = model_of(R"(<Box size="1"/>)").parts[0].mesh;
    open.indices.resize(open.indices.size() - 3);
    // The outline found while loading is still in place, so this call has to clear it and not
    // merely find nothing new.
    open.find_outline();
    EXPECT_TRUE(open.outline.empty());
    // So is one with a corner of no number, which is not sorted among the others.
    MeshData absurd = model_of(R"(<Box size="1"/>)").parts[0].mesh;
    // NaN compares as false with every number, which breaks the strict order that sorting relies
    // on.
    absurd.vertices[0].position.x = std::numeric_limits<float>::quiet_NaN();
    absurd.find_outline();
    EXPECT_TRUE(absurd.outline.empty());
}

TEST(ModelFile, AnIncludeTakesValuesAPlaceAndContent) {
    const ModelData model =
        model_of(R"(<Include file="stand" tint="#0000ff" at="3 0 0"><Part name="cup"/></Include>)");

    EXPECT_THAT(model.parts[0].mesh.vertices[0].rgba, testing::ElementsAre(0, 0, 255, 255));
    // The height is not given, so its default of 1 holds: the box reaches 0.5 from its centre,
    // which the include moves to x = 3.
    EXPECT_THAT(model.parts[0].mesh.bounds.max, IsNear(Vec3{3.5f, 0.5f, 0.5f}));
    EXPECT_EQ(model.parts[model.find_part("cup")].parent, model.find_part("top"));
    // The cup has no place of its own. It stands on "top", 5 above the stand, which itself is at x
    // = 3.
    EXPECT_THAT(model.pose()[model.find_part("cup")][3], IsNear(Vec3{3, 5, 0}));
}

TEST(ModelFile, AMirroredPartAndItsTrackMoveAsTheMirrorImage) {
    // The image of a part gets a name of its own, "hand_2" for "hand". A mirrored track drives the
    // image too, and an optional one may name a part that does not exist, which is otherwise a
    // failure.
    const ModelData model = model_of(R"(
        <Part name="arm" at="1 2 0" turn="10 20 30" mirror="true"><Part name="hand" at="2 1 1"/></Part>
        <Clip name="wave" length="1">
          <Track part="arm" mirror="true"><Key time="0" at="1 0 1" turn="15 25 35"/></Track>
          <Track part="tail" optional="true"><Key time="0"/></Track>
        </Clip>)");

    const std::vector<Matrix> pose = model.pose(model.find_clip("wave"));
    const Vec3 hand = pose[model.find_part("hand")][3];
    // Makes sure that the clip moves the hand at all; otherwise the next check would only compare
    // rest poses.
    EXPECT_THAT(hand, testing::Not(IsNear(Vec3{model.pose()[model.find_part("hand")][3]})));
    EXPECT_THAT(pose[model.find_part("hand_2")][3], IsNear(hand * Vec3{-1, 1, 1}));
}

TEST(Clip, EasesFromKeyToKeyOnTopOfTheRestPose) {
    // A key's ease shapes the way towards that key. "25%" of 8 s is 2 s, and the key at 4 s, which
    // gives no place, returns to the rest pose.
    const Clip clip = model_of(R"(<Clip name="hop" length="8" loop="true"><Track>
        <Key time="1" at="0 4 0"/>
        <Key time="25%" at="0 8 0" turn="0 720 0" ease="linear"/>
        <Key time="4" ease="in"/>
        <Key time="6" at="0 2 0" ease="step"/>
      </Track></Clip>)")
                          .clips[0];
    const PartPose rest{.position = {0, 100, 0}};
    const auto after = [&](float elapsed) {
        return clip.tracks[0].sample(clip.time_after(elapsed), rest);
    };

    // Heights are the rest pose's 100 plus the keys. Before the first key its value holds: 104. At
    // 3 s, halfway from 8 to 0, easing in has covered a quarter: 8 - 2 = 6. The step stays at 0
    // until 6 s and then holds 2 past the last key. 10 s loops round to 2 s: 108.
    for (const auto& [elapsed, height] : {std::pair{0.0f, 104},
                                          {1.5f, 106},
                                          {3, 106},
                                          {5.9f, 100},
                                          {6, 102},
                                          {7, 102},
                                          {10, 108}}) {
        EXPECT_FLOAT_EQ(after(elapsed).position.y, height) << elapsed << " s";
    }
    // An eighth of the way through 720 degrees is 90, which takes z to x. The angles must be
    // blended as numbers, since two full turns are no rotation at all once turned into one.
    EXPECT_THAT(after(1.125f).rotation * Vec3(0, 0, 1), IsNear(Vec3{1, 0, 0}));
}

}  // namespace
}  // namespace test
