/*
 * Moves a capsule by sweeping it through the physics world. move() first steps out of overlaps,
 * then slides sideways and after that up or down, and finally hands the new place to the object
 * and the physics. Both slides can set grounded_, which move() clears beforehand.
 */
#include "platform/physics/character_capsule.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>

#include "platform/approach.h"
#include "platform/physics/physics.h"
#include "platform/scene/describe.h"

namespace platform {

namespace {

/// The gap kept to whatever it meets, so that the next sweep starts in the clear.
constexpr float skin = 0.02f;
/// Enough to come to rest in a corner.
constexpr int most_deflections = 3;

}  // namespace

void CharacterCapsule::describe(Description<CharacterCapsule> type) {
    Solid::describe(type);
    DECLARE(type, slope_limit);
}

CharacterCapsule::CharacterCapsule() {
    shape = Shape::Capsule;
    size = {0.8f, 2, 0.8f};
    centre = {0, 1, 0};
}

void CharacterCapsule::reshape(float height, Vec3 new_centre) {
    size.y = height;
    centre = new_centre;
    if (is_active()) {
        on_disable();
        on_enable();
    }
}

void CharacterCapsule::move(Vec3 way) {
    if (!is_active()) {
        return;
    }
    Physics& physics = engine().system<Physics>();
    const Vec3 start = object().world_position();
    grounded_ = false;
    Vec3 place = start + physics.way_out(*this);
    place = slide(place, {way.x, 0, way.z});
    place = slide(place, {0, way.y, 0});
    object().set_world_position(place);
    physics.follow_object(*this);
    // Counts the way out of overlaps too. A frame without time gives zero instead of a division by
    // zero.
    velocity_ = engine().frame_time() > 0 ? (place - start) / engine().frame_time() : Vec3{0};
}

Vec3 CharacterCapsule::slide(Vec3 from, Vec3 way) {
    const Vec3 wanted = way;
    // Stops once nothing is left to go or the deflected way no longer leads forward, which
    // prevents jitter in corners.
    for (int turn = 0; turn < most_deflections && glm::dot(way, wanted) > 0; ++turn) {
        const Vec3 direction = direction_of(way);
        const float length = glm::length(way);
        // Looks a skin further than it goes: a hit at 0.5 allows 0.48.
        const auto hit = engine().system<Physics>().sweep(*this, {from, direction}, length + skin);
        if (!hit) {
            return from + way;
        }
        const float clear = std::max(hit->distance - skin, 0.0f);
        from += direction * clear;
        way = direction * (length - clear);

        Vec3 normal = hit->normal;
        const bool is_ground = normal.y >= std::cos(glm::radians(slope_limit));
        // Landing ends the fall here, so the capsule does not creep down gentle slopes.
        if (is_ground && wanted.y < 0) {
            grounded_ = true;
            break;
        }
        if (!is_ground && wanted.y == 0) {
            // What is too steep to stand on is a wall to a walker.
            normal = direction_of({normal.x, 0, normal.z});
        }
        // Removes the part that presses into the surface; the rest runs along it.
        way -= normal * glm::dot(way, normal);
    }
    return from;
}

}  // namespace platform
