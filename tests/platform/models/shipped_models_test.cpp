/*
 * Checks the models that ship with the game against what play expects of them: a limit on
 * triangles, the clips each kind must have, attacks that can be cut off, a weapon that hides, and
 * creatures of like size. each_model() goes through a folder and hands every model to a check of
 * the test's own, so a new file in the folder is covered without a change here.
 */
#include <gmock/gmock.h>
#include <glm/geometric.hpp>

#include "platform/animation/clip_player.h"
#include "platform/models/model_file.h"
#include "platform/resources/resources.h"
#include "support/sandbox.h"

namespace test {
namespace {

using namespace platform;

/// Loads each model of a folder, checks what all of them share, and hands it on.
template <class Check>
void each_model(const std::string& folder, std::initializer_list<const char*> clips, Check check) {
    constexpr std::size_t triangle_budget = 2100;
    const Resources resources{shipped_folders()};
    const std::vector<std::string> names = resources.list("models/" + folder, ".xml");
    // Without this, a wrong folder name would pass with nothing checked.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const ModelData model = load_model(resources, folder + "/" + name);
        EXPECT_LE(model.triangle_count(), triangle_budget);
        for (const char* clip : clips) {
            // Ends the function at the first missing clip, so `check` may use the clips listed
            // without testing for null.
            ASSERT_TRUE(model.find_clip(clip)) << clip;
        }
        check(model);
    }
}

TEST(ShippedModels, EveryAttackHitsOnceAndCanBeStoppedWithoutAJump) {
    const auto check = [](const ModelData& model) {
        for (const Clip* attack : {model.find_clip("attack_1"), model.find_clip("attack_2")}) {
            ASSERT_THAT(attack->events,
                        testing::ElementsAre(testing::Field(&ClipEvent::handler, "Start_Ani"),
                                             testing::Field(&ClipEvent::handler, "Check_End")));
            for (const ClipTrack& track : attack->tracks) {
                // The track's pose at the second event, on top of a default rest pose, must be
                // close to no movement.
                const Matrix stopped = track.sample(attack->events[1].time).matrix();
                // A point away from the origin, since a turn or a change of size would not move
                // the origin itself.
                const glm::vec4 corner{1};
                EXPECT_LT(glm::distance(stopped * corner, corner), 0.05f) << track.part;
            }
        }
    };
    each_model("Weapon", {"idle", "ready", "attack_1", "attack_2", "reload", "hide"}, check);
}

TEST(ShippedModels, AWeaponToldToHideEveryFrameSinksAndStaysDown) {
    Sandbox scene{
        R"(<Object name="Sword"><Model file="Weapon/Weapon_4"/><ClipPlayer idle="idle"/></Object>)"};
    std::vector<float> heights;
    for (int frame = 0; frame < 60; ++frame) {
        // Were the clip to start over on each call, the arm would never get far down.
        scene.get<ClipPlayer>("Sword").play("hide");
        scene.wait();
        heights.push_back(scene.object("arm").position().y);
    }

    // Still on its way after four frames, so it sinks and does not jump; from the nineteenth on it
    // must stay below.
    EXPECT_GT(heights[3], -4);
    EXPECT_THAT(std::vector(heights.begin() + 18, heights.end()), testing::Each(testing::Lt(-7)));
}

TEST(ShippedModels, CreaturesAreOfOneHeightAndStandOnTheGround) {
    each_model("Character_Model", {"idle", "hit", "attack", "die"}, [](const ModelData& model) {
        const std::vector<Matrix> pose = model.pose();
        MeshData whole;
        for (std::size_t part = 0; part < pose.size(); ++part) {
            // Joins the parts as posed at rest into one mesh, whose bounds then cover the whole
            // creature.
            whole.append(model.parts[part].mesh, pose[part]);
        }
        // Tops may lie between 3.2 and 4.8, and the lowest points between -0.15 and 0.55.
        EXPECT_NEAR(whole.bounds.max.y, 4, 0.8);
        EXPECT_NEAR(whole.bounds.min.y, 0.2, 0.35);
    });
}

}  // namespace
}  // namespace test
