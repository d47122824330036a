/*
 * Moves and turns the weapon holder each frame from the motion of its parent and the player. The
 * parent's vertical movement feeds a spring, its travelled distance advances the step counter, and
 * the player's sideways speed sets the lean. on_frame combines spring and bob into one offset from
 * the starting position and eases towards it. parentLastPosition carries the parent's position
 * from one frame to the next.
 */
#include "samples/first_person/weapon_root.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/approach.h"
#include "platform/physics/character_capsule.h"
#include "platform/scene/describe.h"
#include "samples/first_person/playercontroller.h"

namespace samples {

using namespace platform;

namespace {

constexpr float aim_steadiness = 2.5f;
constexpr float walking_sway = 0.5f;
constexpr float spring_response = 10;
constexpr float spring_travel = 0.3f;
/// Slower than this, in units a second, is standing still.
constexpr float stillness = 0.2f;
constexpr float follow_rate = 20;

}  // namespace

void WeaponRoot::describe(Description<WeaponRoot> type) {
    DECLARE(type, player, moveSpeed, headbobSpeed, maxSway, bobX, bobY, aimbob, normalbob);
    DECLARE(type, jumplandMove, jumplandRotation, springElastic, springDampen,
            springVelocityThreshold, springPositionThreshold);
    DECLARE(type, currentsway, currentbob, currentrotation, headbobStepCounter, springPos,
            springVelocity, parentLastPosition, startPosition, wantedposition);
}

void WeaponRoot::on_start() {
    capsule_ = player->object().get<CharacterCapsule>();
    parent_ = object().parent();
    // Without this first value, the first frame would take the parent's whole position for
    // movement and kick the spring.
    parentLastPosition = parent_->world_position();
    startPosition = object().position();
}

void WeaponRoot::on_frame() {
    // Running overrides aiming. With maxSway 10 the sway is 4 when aiming, 5 when walking and 10
    // when running.
    if (is_pulled("Aim") && !player->running) {
        currentsway = maxSway / aim_steadiness;
        currentbob = aimbob;
    } else {
        currentsway = player->running ? maxSway : maxSway * walking_sway;
        currentbob = normalbob;
    }
    const Vec3 parent_position = parent_->world_position();
    spring(parent_position.y - parentLastPosition.y);
    // Uses the counter as the last frame left it. The vertical sine runs twice as fast, giving two
    // dips for each swing from side to side and back.
    const Vec2 stride{std::sin(headbobStepCounter), std::sin(2 * headbobStepCounter)};
    count_steps(glm::distance(parentLastPosition, parent_position));
    lean();

    wantedposition = {stride.x * bobX * currentbob,
                      springPos * jumplandMove - stride.y * bobY * currentbob, 0};
    object().set_position(
        approach(object().position(), startPosition + wantedposition, follow_rate * frame_time()));
    // Saved last, because the spring and the step counter both need the old position.
    parentLastPosition = parent_position;
}

// A drop pushes the spring down. From rest, a rise of -0.1 gives a velocity of -1, damped to -0.8,
// and a frame of 0.02 seconds then moves springPos to -0.016.
void WeaponRoot::spring(float rise) {
    springVelocity += rise * spring_response;
    springVelocity = springDampen * (springVelocity - springPos * springElastic);
    springPos =
        std::clamp(springPos + springVelocity * frame_time(), -spring_travel, spring_travel);
    // Both must be small: a spring passing through the middle at speed has to keep going.
    if (std::abs(springVelocity) < springVelocityThreshold &&
        std::abs(springPos) < springPositionThreshold) {
        springVelocity = springPos = 0;
    }
}

void WeaponRoot::count_steps(float distance) {
    // In the air the counter holds its value. Standing still on the ground resets it to 0, where
    // both sines are 0 and the bob vanishes.
    if (capsule_->is_grounded()) {
        const bool moving = glm::length(capsule_->velocity()) > stillness;
        headbobStepCounter = moving ? headbobStepCounter + distance * headbobSpeed : 0;
    }
}

void WeaponRoot::lean() {
    const float sideways = player->localvelocity.x;
    // Slow drift gives no lean; beyond that it grows with speed, so 3 units a second at a sway of
    // 5 asks for 15.
    currentrotation = std::abs(sideways) > stillness ? sideways * currentsway : 0;
    const Rotation wanted = euler({-(springPos * jumplandRotation), 0, currentrotation});
    object().set_rotation(approach(object().rotation(), wanted, moveSpeed * frame_time()));
}

}  // namespace samples
