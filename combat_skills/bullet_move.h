#pragma once

#include "combat_skills/forward.h"

namespace combat_skills {

/// A projectile that flies the way from "BulletStartPosition" to "Enemy", and takes hit points off
/// the monster when it touches it. Its template is "Prefabs/Projectile".
class BulletMove : public Behaviour {
public:
    static void describe(Description<BulletMove> type);

    float Damage = 0;
    /// How many times a second it covers the whole way.
    float Speed = 1;
    /// Seconds left.
    float LifeTime = 5;
    Vec3 Direction{0};
    Ref<Object> Target, StartPosition;
    /// When unset, the persistent one.
    Ref<core::StatusManager> StatusManager;

    /// From the `RigidBody` on its object.
    void OnContact(Ref<Object> other);

private:
    void on_create() override;
    void on_frame() override;
};

}  // namespace combat_skills
