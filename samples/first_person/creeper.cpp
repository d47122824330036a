/*
 * Drives one enemy from on_frame(), which tries death, then the hunt, then wandering, and stops at
 * the first that applies. hunt() runs when the player is within the cone of sight, and confirms
 * the view with a ray before it sets speed, destination and the attack flag. Damage() only lowers
 * hitpoints and may play a sound; the next on_frame() turns the loss into the hit animation or the
 * burst.
 */
#include "samples/first_person/creeper.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/animation/animator.h"
#include "platform/approach.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/navigation.h"
#include "platform/physics/physics.h"
#include "platform/physics/solid.h"
#include "platform/scene/describe.h"

namespace samples {

using namespace platform;

namespace {

constexpr float attack_damage = 50;
constexpr float burst_force = 250;
constexpr float burst_radius = 5;
constexpr float turn_rate = 8;

}  // namespace

void creeper::describe(Description<creeper> type) {
    DECLARE(type, hitpoints, oldhitpoints, walkspeed, runspeed, viewangle, viewdistance,
            attackdistance, wanderRadius, wanderTimer, timer, spawnobject, hurtSounds, mask);
    DECLARE(type, agent, animator, myaudio, player);
    DECLARE(type, Damage, Attack);
}

void creeper::on_enable() {
    agent = object().get<NavAgent>();
    animator = object().get<Animator>();
    myaudio = object().get<AudioSource>();
    // Starting full makes the first wandering frame pick a destination at once.
    timer = wanderTimer;
    player = engine().find_tagged(player_tag);
    oldhitpoints = hitpoints;
}

void creeper::on_frame() {
    animator->set_float("speed", glm::length(agent->velocity()));
    // The exchange hands back the last frame's value and stores the present one, so the flag is
    // true just in frames where hitpoints has changed since the frame before.
    animator->set_bool("gethit", std::exchange(oldhitpoints, hitpoints) != hitpoints);
    if (hitpoints <= 0) {
        burst();
        return;
    }
    if (player) {
        const Vec3 way = player->world_position() + upward - object().world_position();
        if (is_in_view(way)) {
            hunt(way);
            return;
        }
    }
    wander();
}

void creeper::burst() {
    spawnobject->copy_at(object().world_position(), object().world_rotation());
    blast_bodies(burst_force, burst_radius);
    object().destroy();
}

bool creeper::is_in_view(Vec3 way) const {
    const float cosine = glm::dot(direction_of(way), object().world_rotation() * ahead);
    // A smaller angle has a larger cosine: at 60 degrees the cosine must exceed 0.5, which makes a
    // cone 120 degrees wide in all.
    return cosine > std::cos(glm::radians(viewangle)) && glm::length(way) <= viewdistance;
}

void creeper::hunt(Vec3 way) {
    const Ray sight{object().world_position(), direction_of(way)};
    const auto seen = engine().system<Physics>().cast_ray(sight, viewdistance, mask);
    // The ray reports the first solid in the mask, so a wall nearer than the player is found in
    // the player's place.
    if (!seen || seen->solid->object().tag() != player_tag) {
        return;
    }
    agent->speed = runspeed;
    agent->set_destination(player->world_position());
    const bool in_reach = glm::length(way) <= attackdistance;
    if (in_reach) {
        object().set_world_rotation(
            approach(object().world_rotation(), look_rotation(way), turn_rate * frame_time()));
    }
    animator->set_bool("attack", in_reach);
}

void creeper::wander() {
    animator->set_bool("attack", false);
    timer += frame_time();
    agent->speed = walkspeed;
    if (timer >= wanderTimer) {
        agent->set_destination(RandomNavSphere(object().world_position(), wanderRadius, {}));
        timer = 0;
    }
}

Vec3 creeper::RandomNavSphere(Vec3 origin, float dist, LayerMask layermask) const {
    const Vec3 point = origin + random_point_in_unit_sphere() * dist;
    // Without a walkable point the destination is its own place, so it stays there until the timer
    // runs out again.
    return NavSurface::nearest_point(engine(), point, dist, layermask).value_or(origin);
}

void creeper::Damage(float damage) {
    if (!myaudio->is_playing() && hitpoints >= 0) {
        play_another(*myaudio, hurtSounds);
    }
    hitpoints -= damage;
}

void creeper::Attack() {
    if (player) {
        player->send_upward("Damage", attack_damage);
    }
}

}  // namespace samples
