/*
 * Checks physics, character capsules and navigation in small scenes built from markup, each
 * expected number following from the sizes given there. Where a test moves, hides or pushes an
 * object, it lets scene.wait() run frames before it casts a ray or reads where a body has gone. A
 * solid without a size is 1 wide, so its near face lies 0.5 before its place. Each test, and each
 * case of a table, builds its own Sandbox, so no scene carries over.
 */
#include "platform/physics/physics.h"

#include <gmock/gmock.h>
#include <functional>
#include <glm/geometric.hpp>

#include "platform/physics/character_capsule.h"
#include "platform/physics/navigation.h"
#include "platform/physics/rigid_body.h"
#include "support/sandbox.h"

namespace test {
namespace {

using namespace platform;

// The centre is half the thickness down, so the floor spans y -1 to 0 with its top at exactly 0. A
// body of height 1 rests on it at y 0.5.
const std::string ground = R"(<Solid name="Floor" layer="1" size="40 1 40" centre="0 -0.5 0"/>)";

TEST(Physics, IsSimulatedOnlyWhileThereIsASolid) {
    Sandbox scene{R"(<RigidBody name="Ball" shape="sphere" shown="false"/>)"};
    const Physics& physics = scene.engine().system<Physics>();
    EXPECT_FALSE(physics.cast_ray({{0, 0, -5}}, 10));
    EXPECT_FALSE(physics.is_simulating());

    scene.object("Ball").show();
    scene.wait(1);
    // A fall from rest covers gravity / 2 in the first second. The allowance is for a fall that is
    // summed in steps.
    EXPECT_NEAR(scene.object("Ball").position().y, -Physics::gravity / 2, 0.2);

    scene.object("Ball").destroy();
    scene.wait();
    EXPECT_FALSE(physics.is_simulating());
}

TEST(Physics, QuestionsKeepToTheirLayersAndPassThroughTriggers) {
    Sandbox scene{R"(
        <Solid name="Around" layer="1" shape="capsule" size="1 2 1"/>
        <Solid name="Volume" layer="1" at="0 0 2" trigger="true"/>
        <Solid name="Glass" layer="2" at="0 0 4" scale="2 2 2"/>
        <Solid name="Wall" layer="1" at="0 0 8"/>)"};
    const Physics& physics = scene.engine().system<Physics>();
    const auto distance = [&](float length, LayerMask layers) {
        const auto hit = physics.cast_ray({}, length, layers);
        return hit ? hit->distance : -1;
    };
    // The ray starts inside Around, which does not count, and passes through the trigger at z 2.
    // Glass is doubled by its scale to span z 3 to 5, so it is met at 3. An empty mask takes in
    // both layers.
    EXPECT_NEAR(distance(20, {}), 3, 0.01);
    EXPECT_NEAR(distance(20, {1u << 1}), 7.5, 0.01);
    EXPECT_EQ(distance(7, {1u << 1}), -1);
    // The sphere spans z 0.4 to 3.6, so it reaches the capsule's side at 0.5 and the glass at 3.
    // The trigger is left out although the sphere's centre is inside it.
    EXPECT_THAT(physics.overlap_sphere({0, 0, 2}, 1.6f),
                testing::ElementsAre(&scene.get<Solid>("Around"), &scene.get<Solid>("Glass")));

    scene.object("Glass").set_position({5, 0, 4});
    scene.wait();
    EXPECT_NEAR(distance(20, {}), 7.5, 0.01);
}

TEST(Physics, AFixedSolidGoesWhereItsObjectOrAParentIsMoved) {
    Sandbox scene{R"(
        <Object name="Arm"><Solid name="Wall" at="0 0 4"/></Object>
        <Solid name="Post" at="0 0 9"/>)"};
    const Physics& physics = scene.engine().system<Physics>();
    const auto distance = [&] {
        const auto hit = physics.cast_ray({}, 20);
        return hit ? hit->distance : -1;
    };
    EXPECT_NEAR(distance(), 3.5, 0.01);
    // At (0, 0, 2) the arm carries the wall to z 6, with its face at 5.5. At (5, 0, 0) the wall is
    // off the ray, which goes on to the post at 8.5.
    for (const auto& [place, seen] : {std::pair{Vec3{0, 0, 2}, 5.5f}, {Vec3{5, 0, 0}, 8.5f}}) {
        scene.object("Arm").set_position(place);
        // The new place is worked out before the simulation looks.
        EXPECT_EQ(scene.object("Wall").world_position(), (place + Vec3{0, 0, 4}));
        scene.wait();
        EXPECT_NEAR(distance(), seen, 0.01);
    }
    // Turned by 45 degrees, the post meets the ray with an edge, half the diagonal of a unit
    // square before its middle.
    scene.object("Post").set_rotation(euler({0, 45, 0}));
    scene.wait();
    EXPECT_NEAR(distance(), 9 - std::sqrt(0.5f), 0.01);
}

TEST(Physics, AThrowGoesAsFarAtAnyFrameRateAndASleeperFallsWhenItsShelfGoes) {
    for (const int frames_per_second : {20, 60, 144}) {
        Sandbox scene{ground + R"(
            <RigidBody name="Ball" at="0 30 0" rotation="0 90 0" shape="sphere" mass="2"/>
            <Solid name="Shelf" at="-9 2 0"/>
            <RigidBody name="Crate" at="-9 3 0"/>)"};
        // The ball is turned by 90 degrees about y, so its own z is the world's x. Reaching x 5 in
        // a second at mass 2 takes a momentum of 10, which a force of 500 gives in 0.02 s. A push
        // that lasted for a whole frame would carry it further at a lower frame rate.
        scene.get<RigidBody>("Ball").add_relative_force({0, 0, 500});
        scene.wait(1, frames_per_second);
        EXPECT_NEAR(scene.object("Ball").position().x, 5, 0.1) << frames_per_second;

        scene.wait(4, frames_per_second);
        // The shelf's top is at 2.5, so the crate rests at 3. Hiding the shelf must wake it, or it
        // would hang in the air.
        EXPECT_NEAR(scene.object("Crate").position().y, 3, 0.05);
        scene.object("Shelf").hide();
        scene.wait(2, frames_per_second);
        EXPECT_NEAR(scene.object("Crate").position().y, 0.5, 0.05);
    }
}

// A quick body foresees where it will strike in the coming step. Gone before that step, it must
// leave nothing behind that still names it.
// A thrown bottle foresees, in the step before it strikes, that it will. Broken and gone at once,
// it must leave nothing that names it, though the only body left sleeps and no step follows.
TEST(Physics, AQuickBodyThatGoesJustBeforeItStrikesLeavesNoContactBehind) {
    Sandbox scene{ground + R"(
        <RigidBody name="Bottle" at="0.5 1 0" shape="sphere" size="0.2 0.2 0.2"/>
        <Solid name="Wall" at="3 1 0" size="1 2 4"/>
        <RigidBody name="Crate" at="-3 0.5 0" asleep="true"/>)"};
    scene.get<RigidBody>("Bottle").add_force({10000, 0, 0});
    scene.wait();
    scene.object("Bottle").hide();
    scene.wait(1);
    // The push wakes the crate and so brings on the steps that would meet anything left of the
    // bottle. Rising from 0.5 past 0.6 shows that they ran.
    scene.get<RigidBody>("Crate").add_force({0, 600, 0});
    scene.wait(0.2f);
    EXPECT_GT(scene.object("Crate").position().y, 0.6);
}

TEST(Physics, ASleeperIsShovedInTheFrameThatAWallMovesIntoIt) {
    Sandbox scene{ground + R"(
        <RigidBody name="Crate" at="0 0.5 0"/>
        <Solid name="Wall" at="-3 1 0" size="1 2 4"/>)"};
    scene.wait(4);
    const Object& crate = scene.object("Crate");
    ASSERT_NEAR(crate.position().x, 0, 0.01);
    // The wall's face comes to x -0.4 while the crate's is at -0.5, so they overlap by 0.1. One
    // frame must begin to part them, and within a second the crate has gone nearly all that way.
    scene.object("Wall").set_position({-0.9f, 1, 0});
    scene.wait();
    EXPECT_GT(crate.position().x, 0.001);
    scene.wait(1);
    EXPECT_GT(crate.position().x, 0.09);
}

// It hangs a little above the floor, so that it falls as soon as it wakes.
TEST(Physics, ABodyThatStartsAsleepStaysUntilItIsPushedOrSomethingReachesIt) {
    struct Case {
        std::string name;
        std::string around;
        std::function<void(Sandbox&)> disturb;
        /// The way that it goes once disturbed.
        Vec3 way;
    };
    const auto nothing = [](Sandbox&) {};
    for (const auto& [name, around, disturb, way] : {
             Case{"shot",
                  "",
                  [](Sandbox& scene) {
                      scene.get<RigidBody>("Crate").add_force({400, 0, 0});
                  },
                  {1, 0, 0}},
             Case{"blast",
                  "",
                  [](Sandbox& scene) {
                      scene.get<RigidBody>("Crate").add_explosion_force(600, {-2, 0.6f, 0}, 5, 1);
                  },
                  {1, 0, 0}},
             Case{"thrown",
                  R"(<RigidBody name="Ball" at="-4 2 0" shape="sphere" size="0.4 0.4 0.4"/>)",
                  [](Sandbox& scene) {
                      scene.get<RigidBody>("Ball").add_force({200, 0, 0});
                  },
                  {1, 0, 0}},
             Case{"walked into",
                  R"(<Solid name="Walker" at="-3 1 0" shape="capsule" size="1 2 1"/>)",
                  [](Sandbox& scene) {
                      scene.object("Walker").set_position({-0.9f, 1, 0});
                  },
                  {0, -1, 0}},
             Case{"its shelf gone",
                  R"(<Solid name="Shelf" at="0 0.06 0" size="1 0.1 1"/>)",
                  [](Sandbox& scene) { scene.object("Shelf").hide(); },
                  {0, -1, 0}},
             Case{"its stand shot away",
                  R"(<RigidBody name="Stand" at="0 0.05 0" size="1 0.1 1" asleep="true"/>)",
                  [](Sandbox& scene) {
                      // The stand's top at y 0.1 just meets the crate's underside, so the sleeper
                      // loses its support without being pushed itself.
                      scene.get<RigidBody>("Stand").add_force({400, 0, 0});
                  },
                  {0, -1, 0}},
             Case{"left alone", "", nothing, {0, 0, 0}},
         }) {
        Sandbox scene{ground + R"(<RigidBody name="Crate" at="0 0.6 0" asleep="true"/>)" + around};
        const Object& crate = scene.object("Crate");
        scene.wait(1);
        EXPECT_EQ(crate.position(), (Vec3{0, 0.6f, 0})) << name;
        disturb(scene);
        scene.wait(2);
        const Vec3 gone = crate.position() - Vec3{0, 0.6f, 0};
        // A way of zero marks the case where nothing is done, and there the crate may not have
        // moved at all. In the others a drop from 0.6 to 0.5 gives a dot product of 0.1, enough to
        // pass.
        if (way == Vec3{0}) {
            EXPECT_EQ(gone, Vec3{0}) << name;
        } else {
            EXPECT_GT(glm::dot(gone, way), 0.05) << name;
            EXPECT_NEAR(crate.position().y, 0.5, 0.05) << name;
        }
    }
}

TEST(CharacterCapsule, SlidesAlongWallsAndClimbsOnlyGentleSlopes) {
    struct Case {
        std::string obstacle;
        Vec3 velocity;
        Vec3 end;
    };
    // Left open so that each case can add its rotation. The centre offset puts the object's place
    // on the near edge of the top face, so the slope starts on the floor at z 2 whatever its
    // angle.
    const std::string ramp = R"(<Solid name="Ramp" at="0 0 2" size="9 1 20" centre="0 -0.5 10" )";
    // The capsule stops 0.4 before a face: the wall's at z 2 gives 1.6 and the sheet's at 1.95
    // gives 1.55. The sheet is 0.1 thick but approached at 1.5 a frame, so looking only at the end
    // of each move would let the capsule through. On the 20 degree ramp, 3.5 forward lifts it by
    // 3.5 * tan 20, about 1.3. At 65 degrees it stays on the floor.
    for (const auto& [obstacle, velocity, end] : {
             Case{R"(<Solid name="Wall" at="0 1 2.5" size="40 9 1"/>)", {2, -1, 3}, {4, 0, 1.6}},
             Case{R"(<Solid name="Sheet" at="0 1 2" size="40 9 0.1"/>)", {0, -1, 90}, {0, 0, 1.55}},
             Case{ramp + R"(rotation="-20 0 0"/>)", {0, -1, 3}, {0, 1.3, 5.5}},
             Case{ramp + R"(rotation="-65 0 0"/>)", {0, -1, 3}, {0, 0, 1.75}},
         }) {
        Sandbox scene{ground + obstacle + R"(<CharacterCapsule name="Walker" at="0 -0.1 0"/>)"};
        auto& walker = scene.get<CharacterCapsule>("Walker");
        for (int frame = 0; frame < 120; ++frame) {
            walker.move(velocity / 60.0f);
            scene.wait();
        }
        const Vec3 place = walker.object().position();
        EXPECT_LT(glm::distance(place, end), 0.15)
            << obstacle << " ends at " << place.x << ' ' << place.y << ' ' << place.z;
        EXPECT_TRUE(walker.is_grounded()) << obstacle;
    }
}

// A capsule at rest asks the same questions in every frame, and may not be given old answers once
// something near it has moved, woken, come or gone.
TEST(CharacterCapsule, AtRestItStillFeelsWhatChangesAroundIt) {
    struct Case {
        std::string around;
        std::function<void(Sandbox&)> change;
        Vec3 end;
    };
    const std::string shelf =
        R"(<Solid name="Shelf" at="0 -1.5 0" size="3 1 3" centre="0 0.5 0"/>)";
    // The shelf and the crate both have their tops at y -0.5, and the floor's is at -1. In the
    // last case the wall's face comes to x 0.2, so a capsule that reaches 0.4 to the side must end
    // at -0.2, still on the shelf.
    for (const auto& [around, change, end] : {
             Case{shelf,
                  [](Sandbox& scene) {
                      scene.object("Shelf").set_position({9, -1.5, 0});
                  },
                  {0, -1, 0}},
             Case{shelf, [](Sandbox& scene) { scene.object("Shelf").hide(); }, {0, -1, 0}},
             Case{R"(<RigidBody name="Crate" at="0 -0.75 0" size="3 0.5 3" mass="1"/>)",
                  [](Sandbox& scene) {
                      scene.get<RigidBody>("Crate").add_force({3000, 0, 0});
                  },
                  {0, -1, 0}},
             Case{shelf + R"(<Solid name="Wall" at="9 0 0" size="1 9 9"/>)",
                  [](Sandbox& scene) {
                      scene.object("Wall").set_position({0.7f, 0, 0});
                  },
                  {-0.2f, -0.5f, 0}},
         }) {
        // The floor of a pit, below the shelf.
        Sandbox scene{R"(<Solid name="Floor" at="0 -1 0" size="40 1 40" centre="0 -0.5 0"/>)" +
                      around + R"(<CharacterCapsule name="Walker" at="0 -0.4 0"/>)"};
        auto& walker = scene.get<CharacterCapsule>("Walker");
        const auto frames = [&](int count) {
            for (int frame = 0; frame < count; ++frame) {
                walker.move({0, -3 / 60.0f, 0});
                scene.wait();
            }
        };
        // Long enough for a crate to fall asleep.
        frames(180);
        // Without this, a capsule that had never landed could fall to the floor and pass for one
        // that noticed the change.
        ASSERT_TRUE(walker.is_grounded()) << around;
        change(scene);
        frames(60);
        const Vec3 place = walker.object().position();
        EXPECT_LT(glm::distance(place, end), 0.1)
            << around << " ends at " << place.x << ' ' << place.y << ' ' << place.z;
    }
}

TEST(Navigation, GroundTooVastToCutIntoCellsIsAFailure) {
    Sandbox scene{R"(<NavSurface name="Yard"><Solid name="Lawn" size="4e9 1 10"/></NavSurface>)"};
    EXPECT_THAT(scene.engine().take_failures(),
                testing::Contains(testing::HasSubstr("no navigation mesh")));
}

TEST(Navigation, SamplesTheNearestWalkablePointOfTheAreasAskedFor) {
    Sandbox scene{R"(
        <NavSurface name="Yard">
          <Solid name="Lawn" at="-5 -0.5 0" size="10 1 10"/>
          <Solid name="Mud" at="5 -0.5 0" size="10 1 10" area="2"/>
        </NavSurface>)"};
    const auto nearest = [&](Vec3 point, float reach, LayerMask areas) {
        return NavSurface::nearest_point(scene.engine(), point, reach, areas).value_or(Vec3{99});
    };
    EXPECT_LT(glm::distance(nearest({-3, 2, 1}, 4, {}), {-3, 0, 1}), 0.1);
    // Mud begins at x 0, and (0, 0, 1) is sqrt(3 * 3 + 2 * 2), about 3.6, from the point. A reach
    // of 4 finds it and 3.2 does not, though 3.2 would do if height were left out.
    EXPECT_LT(glm::distance(nearest({-3, 2, 1}, 4, {1u << 2}), {0, 0, 1}), 0.3);
    EXPECT_EQ(nearest({-3, 2, 1}, 3.2f, {1u << 2}), Vec3{99});
    // A search that reaches far beyond the ground takes in all of it, and no more.
    EXPECT_LT(glm::distance(nearest({-3, 2, 1}, 4e9f, {1u << 2}), {0, 0, 1}), 0.3);
    // The lawn ends at x -10, about 3e9 away, so a reach of 4e9 finds its edge and one of 1e9
    // finds nothing.
    EXPECT_LT(glm::distance(nearest({-3e9f, 2, 1}, 4e9f, {}), {-10, 0, 1}), 1);
    EXPECT_EQ(nearest({-3e9f, 2, 1}, 1e9f, {}), Vec3{99});
}

}  // namespace
}  // namespace test
