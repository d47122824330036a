/*
 * Turns forces into impulses: each push is a force times `push_seconds`, handed to `Physics::push`
 * with the world-space point where it acts.
 */
#include "platform/physics/rigid_body.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

#include "platform/approach.h"
#include "platform/physics/physics.h"
#include "platform/scene/describe.h"

namespace platform {

void RigidBody::describe(Description<RigidBody> type) {
    Solid::describe(type);
    DECLARE(type, mass, friction, bounce, steered, asleep);
}

void RigidBody::add_force(Vec3 force) {
    engine().system<Physics>().push(*this, force * push_seconds, object().to_world(centre));
}

void RigidBody::add_relative_force(Vec3 force) {
    add_force(object().world_rotation() * force);
}

void RigidBody::add_explosion_force(float force, Vec3 origin, float radius, float lift) {
    // Clamping in the object's own space finds the nearest point of the box even when it is
    // turned. An origin inside the box is its own nearest point, so the force does not fade.
    const Vec3 nearest = object().to_world(
        glm::clamp(object().to_local(origin), centre - size / 2.0f, centre + size / 2.0f));
    // With a radius of 4, a distance of 1 leaves 0.75 of the force. A radius of zero or less turns
    // fading off.
    const float fade = radius > 0 ? std::max(1 - glm::distance(origin, nearest) / radius, 0.0f) : 1;
    const Vec3 middle = object().to_world(centre);
    const Vec3 away = direction_of(middle - origin + Vec3{0, lift, 0});
    // Pushed between its middle and its near side, it tumbles without whirling.
    engine().system<Physics>().push(*this, away * force * fade * push_seconds,
                                    (middle + nearest) / 2.0f);
}

}  // namespace platform
