/*
 * Checks when a baked model stands in for its source and which baked bytes are refused.
 * bake_model() stores a model together with a fingerprint of the elements it was read from, and
 * unbake_model() gives it back just when that fingerprint matches and the content holds together.
 * load_model() falls back on the source when the baked file no longer belongs to it.
 */
#include "platform/models/baked_model.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/models/model_element.h"
#include "platform/resources/resources.h"
#include "support/temporary_folder.h"

namespace test {
namespace {

using namespace platform;

TEST(BakedModel, IsUsedOnlyWhileItsFileIsAsItWasBaked) {
    const TemporaryFolder sources;
    const TemporaryFolder assets;
    const auto write_toy = [&](std::string_view color) {
        sources.write("models/Toy.xml",
                      fmt::format(R"(<Model><Box size="1" color="{}"/><Part name="lid" at="0 1 0"/>
                                     <Clip name="nod" length="1"><Track part="lid"><Key time="0"/></Track></Clip></Model>)",
                                  color));
    };
    write_toy("#ff0000");
    // Each call loads anew from both folders, so it sees the source and the baked file as they are
    // at that moment.
    const auto load = [&] { return load_model(Resources{{sources.path(), assets.path()}}, "Toy"); };
    const ModelElement source = load_model_elements(Resources{{sources.path()}}, "Toy");
    // A stand-in that the file would not build: a model of no surface, so that its use shows.
    ModelData stand_in = read_model(source);
    stand_in.parts[0].mesh = {};
    // Baked under the true fingerprint, so the loader has no reason to prefer the source although
    // the content differs from it.
    assets.write("models/Toy.model", bake_model(stand_in, fingerprint_of(source)));
    EXPECT_TRUE(load().parts[0].mesh.empty());

    write_toy("#00ff00");
    const ModelData changed = load();
    EXPECT_FALSE(changed.parts[0].mesh.empty());
    // Green is full in the new colour and zero in the old one, so this value can only come from
    // the rewritten source.
    EXPECT_EQ(changed.parts[0].mesh.vertices[0].rgba[1], 255);
}

TEST(BakedModel, ASpoiltFileIsNotRead) {
    const TemporaryFolder folder;
    folder.write("models/Toy.xml",
                 R"(<Model><Sphere r="1"/><Part name="lid" at="0 1 0"><Box size="1"/></Part>
        <Clip name="nod" length="1"><Track part="lid"><Key time="0"/></Track><Event time="0.5" call="Nodded"/></Clip></Model>)");
    const Resources resources{{folder.path()}};
    const ModelElement source = load_model_elements(resources, "Toy");
    const std::uint64_t fingerprint = fingerprint_of(source);
    ModelData model = read_model(source);
    const std::string bytes = bake_model(model, fingerprint);
    const std::optional<ModelData> read_back = unbake_model(bytes, fingerprint);
    ASSERT_TRUE(read_back);
    // The cases below change the first triangle and side of this outline, so it must not be empty.
    ASSERT_FALSE(model.parts[1].mesh.outline.empty());
    EXPECT_EQ(read_back->parts[1].mesh.outline.sides.size(),
              model.parts[1].mesh.outline.sides.size());
    EXPECT_EQ(bake_model(read_model(source), fingerprint), bytes)
        << "a model bakes alike each time";
    // The bytes are unchanged; the fingerprint alone decides here.
    EXPECT_FALSE(unbake_model(bytes, fingerprint + 1));

    // Cut short anywhere, or with a byte too many.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_FALSE(unbake_model(std::string_view{bytes}.substr(0, length), fingerprint))
            << length;
    }
    EXPECT_FALSE(unbake_model(bytes + '\0', fingerprint));

    // Whole but pointing outside itself.
    const auto spoilt = [&](auto spoil) {
        ModelData copy = model;
        spoil(copy);
        return unbake_model(bake_model(copy, fingerprint), fingerprint).has_value();
    };
    EXPECT_FALSE(spoilt([](ModelData& m) { m.parts[1].mesh.indices[0] = 1'000'000; }));
    // No part may be its own parent, neither the lid nor the root: following parents upwards would
    // never end.
    EXPECT_FALSE(spoilt([](ModelData& m) { m.parts[1].parent = 1; }));
    EXPECT_FALSE(spoilt([](ModelData& m) { m.parts[0].parent = 0; }));
    // The run now reaches one triangle past the end of the indices.
    EXPECT_FALSE(spoilt([](ModelData& m) { m.parts[1].mesh.runs[0].count += 3; }));
    // Leaves a last triangle of two corners, and a run that counts one index too many.
    EXPECT_FALSE(spoilt([](ModelData& m) { m.parts[1].mesh.indices.pop_back(); }));
    EXPECT_FALSE(spoilt([](ModelData& m) { m.parts[1].mesh.outline.corners.pop_back(); }));
    EXPECT_FALSE(spoilt([](ModelData& m) { m.parts[1].mesh.outline.triangles[0][2] = 1'000'000; }));
    // `right` names a triangle, while `to` in the next case names a corner; each has its own
    // bound.
    EXPECT_FALSE(spoilt([](ModelData& m) { m.parts[1].mesh.outline.sides[0].right = 1'000'000; }));
    EXPECT_FALSE(spoilt([](ModelData& m) { m.parts[1].mesh.outline.sides[0].to = 1'000'000; }));

    // Whole but with clips that would fail or never end as they play.
    EXPECT_FALSE(spoilt([](ModelData& m) { m.clips[0].tracks[0].keys.clear(); }));
    EXPECT_FALSE(spoilt([](ModelData& m) { m.clips[0].length = 0; }));
    // The clip is one second long, so a key at 2 lies beyond its end, as the event at -1 lies
    // before its start.
    EXPECT_FALSE(spoilt([](ModelData& m) { m.clips[0].tracks[0].keys[0].time = 2; }));
    EXPECT_FALSE(spoilt([](ModelData& m) { m.clips[0].events[0].time = -1; }));
}

}  // namespace
}  // namespace test
