/*
 * Checks that each model's baked file is there, is up to date and holds what its XML source
 * builds. The test goes through the bake jobs, turns each output name back into a source path,
 * reads the baked file with the source's fingerprint and compares it with a fresh build. The
 * comparison has no tolerance, so a float that changes by one bit on its way through the file
 * fails.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <tuple>

#include "bake/meshes/mesh_step.h"
#include "platform/models/baked_model.h"
#include "platform/models/model_element.h"
#include "platform/resources/resources.h"

namespace bake {
namespace {

using namespace platform;

// Compares raw memory, so T must have no padding and no pointers for the answer to be about
// values. Unlike ==, it tells -0.0 from 0.0 and finds a NaN equal to one with the same bits. Empty
// vectors are settled first, because their data() may be null, which memcmp must not get.
template <class T>
bool same_bytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

/// Exactly the same parts, surfaces, outlines and clips.
void expect_same(const ModelData& read, const ModelData& built) {
    // A fatal check leaves just this function: the loop below never indexes past a shorter list,
    // and the calling test goes on to the next model.
    ASSERT_EQ(read.parts.size(), built.parts.size());
    for (std::size_t index = 0; index < built.parts.size(); ++index) {
        const ModelPart& a = read.parts[index];
        const ModelPart& b = built.parts[index];
        SCOPED_TRACE(b.name);
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.parent, b.parent);
        EXPECT_EQ(a.hidden, b.hidden);
        EXPECT_EQ(std::memcmp(&a.rest, &b.rest, sizeof a.rest), 0);
        EXPECT_TRUE(same_bytes(a.mesh.vertices, b.mesh.vertices));
        EXPECT_EQ(a.mesh.indices, b.mesh.indices);
        ASSERT_EQ(a.mesh.runs.size(), b.mesh.runs.size());
        for (std::size_t run = 0; run < b.mesh.runs.size(); ++run) {
            const FaceRun& x = a.mesh.runs[run];
            const FaceRun& y = b.mesh.runs[run];
            EXPECT_EQ(std::tie(x.first, x.count, x.flat), std::tie(y.first, y.count, y.flat));
            EXPECT_EQ(std::memcmp(&x.bounds, &y.bounds, sizeof x.bounds), 0);
        }
        EXPECT_EQ(std::memcmp(&a.mesh.bounds, &b.mesh.bounds, sizeof a.mesh.bounds), 0);
        EXPECT_TRUE(same_bytes(a.mesh.outline.corners, b.mesh.outline.corners));
        EXPECT_EQ(a.mesh.outline.triangles, b.mesh.outline.triangles);
        EXPECT_TRUE(same_bytes(a.mesh.outline.sides, b.mesh.outline.sides));
    }
    ASSERT_EQ(read.clips.size(), built.clips.size());
    for (std::size_t index = 0; index < built.clips.size(); ++index) {
        const Clip& a = read.clips[index];
        const Clip& b = built.clips[index];
        SCOPED_TRACE(b.name);
        EXPECT_EQ(std::tie(a.name, a.length, a.loop, a.fade),
                  std::tie(b.name, b.length, b.loop, b.fade));
        ASSERT_EQ(a.tracks.size(), b.tracks.size());
        for (std::size_t track = 0; track < b.tracks.size(); ++track) {
            const ClipTrack& x = a.tracks[track];
            const ClipTrack& y = b.tracks[track];
            EXPECT_EQ(std::tie(x.part, x.optional), std::tie(y.part, y.optional));
            EXPECT_TRUE(same_bytes(x.keys, y.keys));
        }
        // Events are compared place by place, so the same events in another order fail too.
        ASSERT_EQ(a.events.size(), b.events.size());
        for (std::size_t event = 0; event < b.events.size(); ++event) {
            EXPECT_EQ(a.events[event].time, b.events[event].time);
            EXPECT_EQ(a.events[event].handler, b.events[event].handler);
        }
    }
}

TEST(MeshBake, EveryModelIsBakedAndReadsBackAsItsFileBuildsIt) {
    const Resources shipped{shipped_folders()};
    const std::vector<Job> jobs = model_mesh_jobs(shipped_folders().front());
    // With no jobs the loop below would check nothing and the test would pass.
    ASSERT_FALSE(jobs.empty());
    for (const Job& job : jobs) {
        SCOPED_TRACE(job.output);
        // "models/PATH.model" is made from "models/PATH.xml".
        constexpr std::string_view folder = "models/";
        constexpr std::string_view extension = ".model";
        // For "models/a/b.model", 16 characters less 7 in front and 6 behind leave the 3 of "a/b".
        const std::string path =
            job.output.substr(folder.size(), job.output.size() - folder.size() - extension.size());
        const ModelElement source = load_model_elements(shipped, path);
        const ResourceFile* file = shipped.find(job.output);
        // Here a fatal check ends the whole test, so the models after the first missing one are
        // not looked at.
        ASSERT_TRUE(file) << "not baked";
        // The fingerprint comes from the source as it is now, so a file baked from an older one
        // gives no model.
        const std::optional<ModelData> read = unbake_model(file->read(), fingerprint_of(source));
        ASSERT_TRUE(read) << "out of date";
        expect_same(*read, read_model(source));
    }
}

}  // namespace
}  // namespace bake
