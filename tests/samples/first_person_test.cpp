/*
 * Plays the first-person sample through simulated keys, mouse and clock, and checks what a player
 * would notice: places reached, ammunition text, sounds, health, and objects that come or go. The
 * fixture loads the scene afresh for each test and puts the zombies away, so a fight starts only
 * where a test calls one. Its helpers advance the game's clock as they press keys or move the
 * player, so the order of calls within a test matters. Many expected distances rest on a walk of
 * about 4 units a second, toward positive z at heading 0.
 */
#include <glm/geometric.hpp>

#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/physics/character_capsule.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "samples/first_person/creeper.h"
#include "samples/first_person/mouse_look.h"
#include "samples/first_person/playercontroller.h"
#include "samples/first_person/weapon_root.h"
#include "samples/first_person/weaponselector.h"
#include "support/game.h"

namespace test {
namespace {

using namespace platform;
using namespace samples;

constexpr Vec3 ladder_foot{-3.6f, 0, 10};
constexpr float tower_height = 7;

/// The sample's yard, with the zombies away until a test calls one.
class FirstPerson : public testing::Test {
protected:
    // The zombies are hidden before the two seconds pass, so that none can reach the player while
    // the scene settles.
    FirstPerson() {
        game.load("Sample_FirstPerson");
        for (creeper* zombie : game.find_all<creeper>()) {
            zombie->hide();
        }
        game.wait(2);
    }

    playercontroller& player() { return game.find<playercontroller>(); }
    weaponselector& selector() { return game.find<weaponselector>(); }
    Input& input() { return game.engine().system<Input>(); }
    Vec3 place() { return player().object().position(); }
    std::string ammo_text() { return game.get("weaponselector.ammotext").text(); }
    int times_played(std::string path) {
        return game.engine().system<Audio>().times_played(Sound{std::move(path)});
    }

    // Heading is in degrees about the vertical axis. The short wait lets the player come to rest
    // at the new place before anything is measured or pressed.
    void stand_at(Vec3 point, float heading = 0) {
        player().object().set_position(point);
        player().object().set_rotation(euler({0, heading, 0}));
        game.wait(0.3);
    }

    // All the keys are down together for the whole time, which is how a test combines running with
    // a direction.
    void hold(std::initializer_list<std::string_view> keys, double seconds = 0) {
        for (const std::string_view key : keys) {
            game.key(key, true);
        }
        game.wait(seconds);
        for (const std::string_view key : keys) {
            game.key(key, false);
        }
    }

    float speed_with(std::initializer_list<std::string_view> keys) {
        stand_at({0, 0, -6});
        hold(keys, 0.5);
        // Rounding absorbs the time spent speeding up and slowing down: any distance from about
        // 1.89 to 2.43 units gives 4, and 4.05 to 4.59 gives 8.
        return std::round(glm::distance(place(), {0, 0, -6}) / 0.54f);
    }

    // Each press of Q moves on by one owned weapon, and the two seconds outlast the interval
    // between switches. The loop has no limit of its own, so the index must belong to a weapon the
    // player owns and switching must not be locked.
    void take_weapon(int index) {
        while (selector().currentWeapon != index) {
            hold({"Q"}, 2);
        }
    }

    // Passing false makes the search include hidden zombies, which is needed because the
    // constructor hid them all. The zombie is placed and turned before it is shown, so it never
    // acts from its old position.
    creeper& call_zombie(Vec3 point, float heading) {
        creeper& zombie = *game.find_all<creeper>(false).front();
        zombie.object().set_position(point);
        zombie.object().set_rotation(euler({0, heading, 0}));
        zombie.show();
        return zombie;
    }

    // Holds W from the foot of the ladder until the player is well past the top edge, checking on
    // the way that the bottles are out of sight during the climb. W is released only beyond z =
    // 13, so the player ends standing on the tower.
    void climb_the_tower() {
        stand_at(ladder_foot);
        game.key("W", true);
        game.wait_until([&] { return place().y > 2; });
        EXPECT_FALSE(game.object("Bottles").is_shown());
        game.wait_until([&] { return place().z > 13; });
        game.key("W", false);
        game.wait(0.5);
    }

    Game game;
};

TEST_F(FirstPerson, WalksRunsOnlyForwardAndStopsAtAWall) {
    EXPECT_EQ(speed_with({"W"}), 4);
    EXPECT_EQ(speed_with({"Left Shift", "W"}), 8);
    EXPECT_EQ(speed_with({"Left Shift", "S"}), 4);
    EXPECT_EQ(speed_with({"Left Shift", "D"}), 4);
    // The player is still where the last run, the one with D, ended, so this shows that D leads
    // toward positive x.
    EXPECT_GT(place().x, 2);

    stand_at({0, 0, -10});
    // Two seconds at walking speed would lead to about z = -18, so stopping at -11.6 is the wall's
    // doing.
    hold({"S"}, 2);
    EXPECT_NEAR(place().z, -11.6, 0.05);
    game.wait(0.1);
    EXPECT_EQ(game.find<WeaponRoot>().headbobStepCounter, 0);
}

TEST_F(FirstPerson, JumpsOnceAnIntervalUnhurtAndTheWeaponSprings) {
    // With Space held for three seconds and a jump allowed every 1.5 seconds, exactly two landings
    // fit in.
    player().jumpinterval = 1.5f;
    game.key("Space", true);
    float highest = 0;
    float deepest_spring = 0;
    int landings = 0;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        const bool was_grounded = player().prevGrounded;
        game.frame();
        // A landing is the frame in which prevGrounded turns from false to true, so the old value
        // has to be read before the frame runs.
        landings += player().prevGrounded && !was_grounded;
        highest = std::max(highest, place().y);
        deepest_spring = std::min(deepest_spring, game.find<WeaponRoot>().springPos);
    }
    EXPECT_EQ(landings, 2);
    EXPECT_NEAR(highest, 0.95, 0.1);
    EXPECT_LT(deepest_spring, -0.05);
    EXPECT_EQ(player().hitpoints, 1000);
}

TEST_F(FirstPerson, CrouchesUnderTheArchAndCannotStandThere) {
    const auto height_after_press = [&] {
        hold({"C"});
        return game.find<CharacterCapsule>().height();
    };
    stand_at({-6.5f, 0, -9});
    // A free walk would get from -9 to about -5. Staying short of -8 shows that the arch stops a
    // standing player.
    hold({"W"}, 1);
    EXPECT_LT(place().z, -8);
    // The height need not change with the press itself: the first reading is still 2 and the
    // second is 1.
    EXPECT_EQ(height_after_press(), 2);
    EXPECT_EQ(height_after_press(), 1);

    // A run would cover 8 units in this second. The crouched player gets from behind -8 only to
    // about -6.9, so Left Shift gives no running speed here.
    hold({"Left Shift", "W"}, 1);
    EXPECT_NEAR(place().z, -6.9, 0.2);
    EXPECT_NEAR(game.object("View").position().y, 0.9, 0.05);
    // Under the arch the capsule has to stay at 1, since there is no room for its full height of
    // 2.
    EXPECT_EQ(height_after_press(), 1);

    hold({"W"}, 1.5);
    EXPECT_EQ(height_after_press(), 1);
    EXPECT_EQ(height_after_press(), 2);
}

TEST_F(FirstPerson, ClimbsFallsAndDies) {
    // Without regeneration the loss from a fall can be compared exactly, and the wound is still
    // there at the second fall.
    player().regen = 0;
    climb_the_tower();
    EXPECT_NEAR(place().y, tower_height, 0.05);
    EXPECT_TRUE(game.object("Bottles").is_shown());

    hold({"D"}, 0.8);
    game.wait_until([&] { return player().hitpoints < 1000; });
    EXPECT_NEAR(player().airTime, 0.75, 0.1);
    EXPECT_FLOAT_EQ(player().hitpoints, 1000 - player().airTime * player().falldamage * 2);
    EXPECT_GT(game.find<camerarotate>().rotationY, 20);

    climb_the_tower();
    // Jumping off the edge adds height and time in the air to the first fall, and the player
    // begins it already hurt, so this one kills.
    hold({"Space", "D"}, 0.6);
    game.wait(2);
    EXPECT_EQ(game.engine().find_tagged("Player"), nullptr);
    EXPECT_TRUE(game.shows("FirstPerson_Dead"));
    // The player object is gone by now, so the main camera has to belong to the body that takes
    // its place.
    EXPECT_EQ(Camera::find_main(game.engine())->object().root().name(), "Fallen player(Clone)");
    EXPECT_EQ(input().cursor_lock(), CursorLock::Free);

    game.press("TryAgainNotice.TryAgain");
    game.wait(0.1);
    EXPECT_EQ(player().hitpoints, 1000);
    hold({"Q"});
    // Index 0 is the weapon the scene starts with: a press this soon after the restart must not
    // switch.
    EXPECT_EQ(selector().currentWeapon, 0) << "the scene's clock starts anew";
}

TEST_F(FirstPerson, HealthRoundsHalvesToEvenAndHurtSoundsTakeTurns) {
    player().regen = 0;
    // The label shows a tenth of the hitpoints. The hits leave 995, 985, 975 and 955, that is
    // 99.5, 98.5, 97.5 and 95.5, and each half goes to the even neighbour: 100, 98, 98 and 96.
    for (const auto& [damage, shown] : {std::pair{5, "100"}, {10, "98"}, {10, "98"}, {20, "96"}}) {
        const Sound last = player().hurtsounds.front();
        player().object().send("Damage", damage);
        game.wait(1.5);
        EXPECT_EQ(game.get("playercontroller.healthtext").text(), shown);
        EXPECT_NE(player().hurtsounds.front(), last);
    }
}

TEST_F(FirstPerson, TheMouseLooksAroundAndEscapeTogglesTheCursorOnceAPress) {
    // The sideways motion makes a quarter turn to the right, while the other axis asks for far
    // more than the view allows and stops at its limit of 70.
    input().queue_motion({720, 2000});
    game.wait(0.1);
    EXPECT_NEAR(player().forward.x, 1, 0.01);
    EXPECT_EQ(game.find<camerarotate>().rotationY, 70);

    for (const CursorLock lock : {CursorLock::Confined, CursorLock::Locked}) {
        game.key("Escape", true);
        // Escape stays down for three frames, so a toggle that ran every frame would change the
        // lock between these checks.
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_EQ(input().cursor_lock(), lock);
            game.frame();
        }
        game.key("Escape", false);
    }
}

TEST_F(FirstPerson, OpensTheDoorFromNearbyAndClosesIt) {
    Object& door = game.object("Door");
    // This press is made away from the door and must do nothing. The sound counts below would be 2
    // if it had opened the door.
    hold({"E"}, 1);
    stand_at({4, 0, 8});
    hold({"W"}, 1);
    // The shut door stands in the way: a second's free walk from 8 would end near 12.
    EXPECT_LT(place().z, 10);

    hold({"E"}, 1.5);
    EXPECT_EQ(door.position().x, -1.75f);
    hold({"W"}, 0.4);
    EXPECT_GT(place().z, 11);
    for (const char* sound : {"door_start", "door_rumble", "door_stop"}) {
        EXPECT_EQ(times_played(std::string{"first_person/"} + sound), 1) << sound;
    }

    hold({"E"});
    hold({"W"}, 1.5);
    EXPECT_EQ(door.position().x, 0);
}

TEST_F(FirstPerson, ThrowsSixBottlesAndThenOnlyClicks) {
    EXPECT_EQ(ammo_text(), "1 / 5");
    hold({mouse_left}, 16);
    // A burst is heard as one of two sounds, so the sum of both counts the bottles: one in hand
    // and five in reserve.
    EXPECT_EQ(times_played("first_person/shatter") + times_played("card/fire"), 6);
    EXPECT_EQ(ammo_text(), "0 / 0");
    EXPECT_GT(times_played("first_person/empty"), 0);
    EXPECT_EQ(player().hitpoints, 1000);
}

TEST_F(FirstPerson, CyclesThroughTheOwnedWeaponsOnceAnInterval) {
    struct Step {
        float wheel;
        std::string weapon;
        std::string ammo;
    };
    for (const auto& [wheel, weapon, ammo] :
         {Step{1, "PlainGun", ""}, Step{1, "Minigun", "20 / 200"}, Step{1, "PulseGun", "30 / 120"},
          Step{1, "Bottles", "1 / 5"}, Step{-1, "PulseGun", "30 / 120"}}) {
        game.wheel(wheel);
        game.wait(1.9);
        // The second turn of the wheel comes 1.9 seconds after the first and must be ignored, or
        // the weapon would be one further on than the table says. The 0.2 seconds after it
        // complete the interval for the next step.
        game.wheel(wheel);
        game.wait(0.2);
        for (const Ref<Object>& each : selector().Weapons) {
            EXPECT_EQ(each->is_shown(), each->name() == weapon) << weapon;
        }
        EXPECT_EQ(ammo_text(), ammo);
    }
    // With weapon 2 no longer owned, one step back from 3 has to skip it and land on 1.
    selector().HaveWeapons[2] = false;
    game.wheel(-1);
    EXPECT_EQ(selector().currentWeapon, 1);
}

TEST_F(FirstPerson, PuttingABottleAwayInMidThrowLosesNothingAndLocksNothing) {
    // The two delays interrupt the throw at different moments. Either way exactly one bottle is
    // spent, so the reserve goes from 5 to 4 and then to 3.
    for (const auto& [delay, ammo] : {std::pair{0.4, "1 / 4"}, {0.8, "1 / 3"}}) {
        hold({mouse_left}, delay);
        hold({"Q"}, 1);
        EXPECT_EQ(ammo_text(), "");
        // This has to stop the test on failure, because take_weapon would press Q forever if
        // switching stayed locked.
        ASSERT_TRUE(selector().canswitch);
        EXPECT_TRUE(player().canclimb);
        take_weapon(0);
        EXPECT_EQ(ammo_text(), ammo);
    }
}

TEST_F(FirstPerson, TheWeaponComesBackAfterABrushWithTheLadder) {
    stand_at(ladder_foot);
    game.key("W", true);
    // The key is released as soon as the ladder hides the weapon, before any real climb, and
    // stepping back must undo the hiding.
    game.wait_until([&] { return selector().hideweapons; });
    game.key("W", false);
    hold({"S"}, 0.5);
    EXPECT_TRUE(game.object("Bottles").is_shown());
}

TEST_F(FirstPerson, TheGunsFireAndReloadEachInItsOwnWay) {
    take_weapon(2);
    hold({mouse_left}, 0.9);
    EXPECT_EQ(ammo_text(), "15 / 200");
    hold({"R"}, 0.5);
    EXPECT_FALSE(selector().canswitch || player().canclimb);
    game.wait(1.5);
    // This gun tops up its magazine: the five shots fired are replaced from the reserve, 200 - 5 =
    // 195.
    EXPECT_EQ(ammo_text(), "20 / 195");

    take_weapon(3);
    // The first argument is the weapon's index, so ammunition can go to a gun that is not in hand.
    // Weapon 2 gets back to 200, and the reserve of weapon 3 drops from 120 to 40.
    selector().PickAmmo(2, 5);
    selector().PickAmmo(3, -80);
    // This gun swaps whole magazines and loses what was left in the old one: 40 gives 30 and
    // leaves 10, then the last 10 make a short magazine. Topping up would have left far more than
    // 10 in reserve.
    for (const char* after_reload : {"30 / 10", "10 / 0"}) {
        hold({mouse_left});
        hold({"R"}, 1.5);
        EXPECT_EQ(ammo_text(), after_reload);
    }
    selector().UpdateCurrentWeaponAmmo(7);
    game.frame();
    EXPECT_EQ(ammo_text(), "10 / 7");

    take_weapon(2);
    EXPECT_EQ(ammo_text(), "20 / 200");
    const Ref<creeper> zombie = call_zombie({0, 0, -7}, 180);
    game.find<camerarotate>().rotationY = -10;
    hold({mouse_right, mouse_left}, 0.3);
    // The reference turns false once the zombie has been destroyed.
    EXPECT_FALSE(zombie);
    EXPECT_LT(Camera::find_main(game.engine())->field_of_view, 60);
}

TEST_F(FirstPerson, ThrowsAGrenadeASecondWhileThereAreAny) {
    selector().grenade = 3;
    // Within 1.9 seconds one grenade goes at once and a second after an interval, which leaves 1.
    // The longer hold afterwards throws the last one and must not take the count below 0.
    hold({"G"}, 1.9);
    EXPECT_EQ(game.get("weaponselector.grenadetext").text(), "1");
    hold({"G"}, 4);
    EXPECT_EQ(selector().grenade, 0);
    EXPECT_EQ(times_played("first_person/boom") + times_played("card/explosion"), 3);
}

TEST_F(FirstPerson, AZombieChasesOnlyWhatItSees) {
    struct Case {
        const char* name;
        Vec3 player;
        Vec3 zombie;
        float heading;
        bool chases;
        bool wanders;
    };
    // At heading 180 the zombie faces the player. At 115 it looks 65 degrees past, and in the
    // third case the player is 13 units away. Behind the wall it neither runs nor starts to
    // wander.
    for (const Case& each : {Case{"in sight", {0, 0, -8}, {0, 0, 0}, 180, true, false},
                             Case{"aside", {0, 0, -8}, {0, 0, 0}, 115, false, true},
                             Case{"too far", {0, 0, -10}, {0, 0, 3}, 180, false, true},
                             Case{"behind a wall", {8, 0, -6}, {8, 0, 0}, 180, false, false}}) {
        stand_at(each.player);
        creeper& zombie = call_zombie(each.zombie, each.heading);
        game.frame();
        EXPECT_EQ(game.get("NavAgent.speed").number() == zombie.runspeed, each.chases) << each.name;
        EXPECT_EQ(zombie.timer == 0, each.wanders) << each.name;
        // The next case places this same zombie again, so it is put away first and given a frame
        // to stop.
        zombie.hide();
        game.frame();
    }
}

TEST_F(FirstPerson, AZombieGoesRoundTheRailingAttacksAndDiesInABlastThatScattersTheCrates) {
    // The starting places have to be noted before the blast, as the last check measures how far
    // each crate has moved.
    std::vector<std::pair<Ref<Object>, Vec3>> crates;
    for (RigidBody* crate : game.find_all<RigidBody>()) {
        crates.emplace_back(crate->object(), crate->object().position());
    }
    stand_at({1, 0, 2.5f});
    const Ref<creeper> zombie = call_zombie({1, 0, 8}, 180);
    game.wait_until([&] { return zombie->object().position().z < 6; });
    // Zombie and player both stand at x = 1, so a straight path would never pass 3. Being there
    // shows the detour round the railing.
    EXPECT_GT(zombie->object().position().x, 3);
    game.wait_until([&] { return player().hitpoints < 1000; });
    // One blow takes 50. Regeneration is left on in this test, hence the tolerance.
    EXPECT_NEAR(player().hitpoints, 950, 1);
    EXPECT_EQ(zombie->animator->state(), "attack");

    game.find<camerarotate>().rotationY = -70;
    hold({mouse_left});
    game.wait_until([&] { return !zombie; }, 2);
    EXPECT_NE(game.engine().find("Zombie burst(Clone)"), nullptr);
    // From about 950, falling below 820 means that the blast also hurts the player who threw the
    // bottle so near.
    EXPECT_LT(player().hitpoints, 820);
    game.wait(3);
    const auto scattered = [](const auto& crate) {
        return glm::distance(crate.first->position(), crate.second) > 0.5f;
    };
    EXPECT_GE(std::ranges::count_if(crates, scattered), 4);
}

TEST_F(FirstPerson, TheLampWaversWithinItsBounds) {
    std::vector<float> seen;
    for (int sample = 0; sample < 40; ++sample) {
        game.wait(0.1);
        seen.push_back(game.find<Light>("Lamplight").intensity);
    }
    const auto [least, most] = std::ranges::minmax(seen);
    EXPECT_GE(least, 0.5);
    EXPECT_LE(most, 2.5);
    // A steady lamp would pass both bounds, so the spread over the four seconds of samples has to
    // be checked too.
    EXPECT_GT(most - least, 0.5);
}

}  // namespace
}  // namespace test
