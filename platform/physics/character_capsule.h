#pragma once

#include "platform/physics/solid.h"

namespace platform {

/// An upright capsule that code moves. It slides along walls and stands on gentle slopes; it
/// feels no forces, so gravity is its mover's business.
class CharacterCapsule : public Solid {
public:
    static void describe(Description<CharacterCapsule> type);

    CharacterCapsule();

    /// The steepest ground that it stands on, in degrees.
    float slope_limit = 50;

    /// Goes as far as it can. Call it once a frame.
    void move(Vec3 way);
    /// Whether the last move pressed it onto the ground.
    bool is_grounded() const { return grounded_; }
    /// What the last move came to, per second.
    Vec3 velocity() const { return velocity_; }

    float height() const { return size.y; }
    void reshape(float height, Vec3 new_centre);

    bool travels() const override { return true; }

private:
    /// From where to where the object gets.
    Vec3 slide(Vec3 from, Vec3 way);

    bool grounded_ = false;
    Vec3 velocity_{0};
};

}  // namespace platform
