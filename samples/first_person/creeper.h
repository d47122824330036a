#pragma once

#include "platform/physics/layer_mask.h"
#include "samples/first_person/kit.h"

namespace platform {
class Animator;
class NavAgent;
}  // namespace platform

namespace samples {

/// A zombie. It wanders until it sees the player, runs up and attacks, and bursts when it dies.
class creeper : public KitBehaviour {
public:
    static void describe(Description<creeper> type);

    float hitpoints = 100;
    float oldhitpoints = 0;
    float walkspeed = 2;
    float runspeed = 5;
    /// From straight ahead to the edge of its sight, in degrees.
    float viewangle = 60;
    float viewdistance = 20;
    float attackdistance = 1.5f;
    float wanderRadius = 0;
    /// Seconds between two places to wander to, and since the last.
    float wanderTimer = 0;
    float timer = 0;
    /// The template left in its place.
    Ref<Object> spawnobject;
    std::vector<platform::Sound> hurtSounds;
    /// What it can see, and cannot see through.
    platform::LayerMask mask;

    Ref<platform::NavAgent> agent;
    Ref<platform::Animator> animator;
    Ref<platform::AudioSource> myaudio;
    Ref<Object> player;

    void Damage(float damage);
    /// Called by the attack clip.
    void Attack();
    /// A walkable point near `origin`; `origin` itself when the draw finds none.
    Vec3 RandomNavSphere(Vec3 origin, float dist, platform::LayerMask layermask) const;

private:
    void on_enable() override;
    void on_frame() override;

    void burst();
    bool is_in_view(Vec3 way) const;
    void hunt(Vec3 way);
    void wander();
};

}  // namespace samples
