/*
 * Turns input into one capsule move a frame and keeps the player's health beside it. on_frame
 * works out heading and local velocity, lets either climb or walk write moveDirection, and applies
 * it once view and animator are updated; landing, regeneration and the health display follow.
 * Ladder volumes steer it from outside by writing climbladder and the ladder vectors, and damage
 * comes in through Damage. airTime, nextjump and the posture flags carry over from frame to frame.
 */
#include "samples/first_person/playercontroller.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/animation/animator.h"
#include "platform/approach.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/physics/character_capsule.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"
#include "samples/first_person/mouse_look.h"
#include "samples/first_person/weaponselector.h"

namespace samples {

using namespace platform;

namespace {

/// In units a second.
constexpr float body_shift_speed = 2;
constexpr float slowest_run_up = 0.5f;
// In shares of the remaining way a second.
constexpr float ladder_turn_rate = 8;
constexpr float view_settle_rate = 4;

constexpr float ladder_slack = 0.05f;
constexpr float headroom = 1.8f;

constexpr float hit_points_a_shown_point = 10;
constexpr float painless_hit_points = 1000;
constexpr float pain_fade_seconds = 0.5f;
constexpr float faintest_pain = 1.0f / 255;

}  // namespace

void playercontroller::describe(Description<playercontroller> type) {
    DECLARE(type, mycamera, reference, recoilCamera, jumpHeight, jumpinterval, nextjump, gravity,
            speed, normalspeed, runspeed, crouchspeed);
    DECLARE(type, normalHeight, crouchHeight, crouching, camerahighposition, cameralowposition,
            cameranextposition, cameranewpositionY, mask);
    DECLARE(type, forward, right, moveDirection, targetDirection, targetVelocity, localvelocity,
            running, canrun, canrun2);
    DECLARE(type, canclimb, climbladder, ladderposition, ladderforward, climbdirection, climbspeed,
            addVector);
    DECLARE(type, playermesh, playermeshNormalPosition, playermeshForwardPosition, dampTime);
    DECLARE(type, airTime, falltreshold, falldamage, prevGrounded);
    DECLARE(type, maxhitpoints, hitpoints, regen, healthtext, painflashtexture, hurtsounds,
            myAudioSource, Deadplayer);
    DECLARE(type, Damage);
}

void playercontroller::on_create() {
    // This is a separate object in the scene, which is why on_destroy has to remove it.
    reference = engine().create("Heading");
    capsule_ = object().get<CharacterCapsule>();
    turning_ = object().get<playerrotate>();
    selector_ = object().get<weaponselector>();
    animator_ = playermesh->get<Animator>();
}

void playercontroller::on_start() {
    speed = normalspeed;
    painflashtexture->color.a = 0;
    cameranextposition = camerahighposition;
}

void playercontroller::on_destroy() {
    if (reference) {
        reference->destroy();
    }
}

void playercontroller::on_frame() {
    reference->set_rotation(euler({0, euler_angles(mycamera->world_rotation()).y, 0}));
    forward = reference->rotation() * ahead;
    // A quarter turn of forward in the ground plane: (0, 0, 1) gives (1, 0, 0).
    right = {forward.z, 0, -forward.x};
    const float horizontal = input().raw_axis("Horizontal");
    const float vertical = input().raw_axis("Vertical");
    localvelocity = glm::inverse(object().world_rotation()) * capsule_->velocity();

    // On the ground the player walks even inside a ladder's volume, so climbing begins only once
    // something has lifted the capsule. Crouching clears canclimb and rules it out.
    if (climbladder && !capsule_->is_grounded() && canclimb) {
        climb(vertical);
    } else {
        walk(horizontal, vertical);
    }
    if (hitpoints <= 0) {
        Deadplayer->copy_at(object().world_position(), object().world_rotation());
        object().destroy();
    }

    settle_view();
    animate_body();
    capsule_->move(moveDirection * frame_time());
    // Must come after the move, which can bring the capsule to the ground. airTime still holds the
    // length of the fall then, as walk clears it only in the next frame.
    land();
    if (hitpoints < maxhitpoints) {
        hitpoints += regen * frame_time();
    }
    show_health();
}

void playercontroller::set_on_ladder(bool on_ladder) {
    const Vec3 body_place = on_ladder ? playermeshForwardPosition : playermeshNormalPosition;
    playermesh->set_position(
        move_toward(playermesh->position(), body_place, body_shift_speed * frame_time()));
    selector_->hideweapons = on_ladder;
    animator_->set_bool("climbladder", on_ladder);
    // Mouse turning is off on a ladder, where climb itself turns the body to face the rungs. The
    // test limits the call to actual changes.
    if (turning_->is_enabled() == on_ladder) {
        turning_->set_enabled(!on_ladder);
    }
}

void playercontroller::climb(float vertical) {
    set_on_ladder(true);
    airTime = 0;
    crouching = false;
    const Vec3 to_ladder = ladderposition - object().world_position();
    // Within the slack there is no pull, so the climber does not jitter around the ladder's axis.
    addVector = glm::length(to_ladder) > ladder_slack ? direction_of(to_ladder) : Vec3{0};
    animator_->set_float("ver", input().axis("Vertical"));
    targetDirection = direction_of(vertical * climbdirection) + addVector;
    moveDirection = targetDirection * climbspeed;
    object().set_world_rotation(approach(object().world_rotation(), look_rotation(ladderforward),
                                         ladder_turn_rate * frame_time()));
}

void playercontroller::walk(float horizontal, float vertical) {
    set_on_ladder(false);
    targetDirection = targetVelocity = direction_of(horizontal * right + vertical * forward);
    if (capsule_->is_grounded()) {
        airTime = 0;
        if (input().button_pressed("Crouch")) {
            press_crouch();
        }
        const bool jumps = input().button_held("Jump") && scene_time() > nextjump;
        if (jumps) {
            nextjump = scene_time() + jumpinterval;
            moveDirection.y = jumpHeight;
        }
        animator_->set_bool("jump", jumps);
    } else {
        airTime += frame_time();
        moveDirection.y -= gravity * frame_time();
        // Pushed on throughout the flight, so the wait counts from the landing: with an interval
        // of 1.5, landing at second 10 allows the next jump after 11.5.
        nextjump = scene_time() + jumpinterval;
    }
    // The forward speed is that of the body's own axes, so a run cannot start from a standstill,
    // sideways or backwards.
    running = input().button_held("Fire2") && canrun && localvelocity.z > slowest_run_up && canrun2;
    targetVelocity *= running ? runspeed : speed;
    moveDirection.x = targetVelocity.x;
    moveDirection.z = targetVelocity.z;
}

void playercontroller::press_crouch() {
    const Ray overhead{object().world_position(), upward};
    // Crouching needs no room, but standing up does: the ray looks for anything in the mask up to
    // 1.8 above the object's position.
    if (crouching || !engine().system<Physics>().cast_ray(overhead, headroom, mask)) {
        take_posture(crouching);
    }
    crouching = !crouching;
}

void playercontroller::take_posture(bool crouched) {
    animator_->set_bool("crouch", crouched);
    canrun = canrun2 = canclimb = !crouched;
    const float height = crouched ? crouchHeight : normalHeight;
    // With the centre at half the height, the capsule's lower end stays put while its top moves.
    capsule_->reshape(height, {0, height / 2, 0});
    cameranextposition = crouched ? cameralowposition : camerahighposition;
    speed = crouched ? crouchspeed : normalspeed;
}

void playercontroller::settle_view() {
    const Ref<Camera> camera = Camera::find_main(engine());
    Object& view = camera->object();
    const Vec3 place = view.position();
    // Covers a share of the remaining way, so the view moves fast at first and then eases in.
    // Crouching from 1.75 to 0.9 with a frame of 0.02 seconds, the first step is 8 percent of
    // 0.85, or 0.068.
    cameranewpositionY = approach(place.y, cameranextposition, view_settle_rate * frame_time());
    view.set_position({place.x, cameranewpositionY, place.z});
}

void playercontroller::animate_body() {
    constexpr float sideways_step = 0.2f;
    constexpr float forward_step = 0.8f;
    const float shuffle = input().axis("Mouse X") / 3;
    animator_->set_bool("grounded", capsule_->is_grounded());
    // Dividing by speed makes a normal walk about 1. Running leaves speed alone, so 8 over 4 shows
    // as 2. The mouse share moves the legs when the player turns on the spot.
    animator_->set_float("hor", localvelocity.x / speed + shuffle, dampTime, sideways_step);
    animator_->set_float("ver", localvelocity.z / speed, dampTime, forward_step);
}

void playercontroller::land() {
    if (!prevGrounded && capsule_->is_grounded() && airTime > falltreshold) {
        Damage(airTime * falldamage * 2);
    }
    prevGrounded = capsule_->is_grounded();
}

void playercontroller::show_health() {
    // Halves go to the even neighbour.
    const float health = std::nearbyint(hitpoints / hit_points_a_shown_point);
    // The text is set only when the shown number changes; the optional starts empty, so the first
    // frame writes it too.
    if (std::exchange(shown_health_, health) != health) {
        healthtext->set_text(std::to_string(static_cast<int>(health)));
    }
    const float pain = std::clamp(1 - hitpoints / painless_hit_points, 0.0f, 1.0f);
    float& opacity = painflashtexture->color.a;
    // Approaching by shares never quite arrives, so a small enough difference is closed at once.
    // At 750 hit points the target is 0.25.
    opacity = std::abs(opacity - pain) < faintest_pain
                  ? pain
                  : approach(opacity, pain, frame_time() / pain_fade_seconds);
}

void playercontroller::Damage(float damage) {
    recoilCamera->send("dorecoil", damage / 3);
    // A hurt sound still playing is left to finish, so rapid hits do not cut each other off; the
    // hit points drop regardless.
    if (!myAudioSource->is_playing() && hitpoints >= 0) {
        play_another(*myAudioSource, hurtsounds);
    }
    hitpoints -= damage;
}

}  // namespace samples
