#pragma once

#include "platform/physics/solid.h"

namespace platform {

/// A solid that falls, tumbles and takes its object along. When it comes to touch another solid,
/// both objects get the message `OnContact` with the other's solid.
class RigidBody : public Solid {
public:
    /// How long a force acts, whatever the frame rate.
    static constexpr float push_seconds = 0.02f;

    static void describe(Description<RigidBody> type);

    float mass = 1;
    float friction = 0.7f;
    /// The share of its speed that it keeps in a bounce.
    float bounce = 0.1f;
    /// Code alone moves it: it does not fall, and passes through what it touches.
    bool steered = false;
    /// It starts at rest, as a body does once it has lain still for a while: it stays where it is
    /// placed until something moves into it or near it, or it is pushed.
    bool asleep = false;

    void add_force(Vec3 force);
    /// Along its own axes.
    void add_relative_force(Vec3 force);
    /// Away from `origin`, fading to nothing at `radius`. The push seems to come from `lift` lower
    /// down, which throws things into the air.
    void add_explosion_force(float force, Vec3 origin, float radius, float lift);

    bool travels() const override { return true; }
};

}  // namespace platform
