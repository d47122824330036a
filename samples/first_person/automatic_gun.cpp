/*
 * Runs a held-trigger gun from on_frame(): it eases the aim, then reloads, fires or clicks, in
 * that order of preference. fire() spends a round and calls shoot() for each projectile, which
 * casts a ray along the view. reload() starts setreload(), whose two waits span the reload clip,
 * with the subclass's refill() between them. currentammo is the clip and ammo the reserve, and
 * refill() moves rounds from one to the other.
 */
#include "samples/first_person/automatic_gun.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "platform/animation/clip_player.h"
#include "platform/approach.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/describe.h"
#include "samples/first_person/playercontroller.h"
#include "samples/first_person/weaponselector.h"

namespace samples {

using namespace platform;

void AutomaticGun::describe(Description<AutomaticGun> type) {
    HandWeapon::describe(type);
    DECLARE(type, aimFOV, weaponaimFOV, smoothdamping, aimposition);
    DECLARE(type, projectilecount, inaccuracy, spreadNormal, spreadAim, force, damage, range,
            recoil, shotinterval, canaim, canreload, mask, impact, reloadSound);
    DECLARE(type, doRetract, setreload);
}

AutomaticGun::AutomaticGun() {
    ammo = 200;
}

void AutomaticGun::on_create() {
    // aim() overwrites normalposition in each frame, so the hip position has to be noted first.
    hip_position_ = normalposition;
}

void AutomaticGun::onstart() {
    HandWeapon::onstart();
    canaim = true;
    inventory->showAIM(true);
    play_ready_sound();
    clips().play(readyAnim);
}

void AutomaticGun::doRetract() {
    clips().play(hideAnim);
}

void AutomaticGun::on_frame() {
    aim();
    carry();
    if (!clips().is_playing()) {
        clips().cross_fade(idleAnim);
    }
    // Other clips, such as the one that readies the gun, have to finish before the trigger counts.
    if (retract || isreloading || !(clips().is_playing(idleAnim) || clips().is_playing(fireAnim))) {
        return;
    }
    const bool pulled = input().button_held("Fire1") && scene_time() >= next_shot_;
    // Holding the trigger on an empty clip also asks for a reload; with no reserve the request
    // fails below and the gun clicks.
    const bool wants_rounds = input().button_pressed("Reload") || (pulled && currentammo <= 0);
    if (wants_rounds && canreload && ammo > 0 && currentammo < clipSize) {
        reload();
    } else if (pulled && currentammo > 0) {
        fire();
    } else if (pulled) {
        click();
    }
}

void AutomaticGun::aim() {
    const bool aiming = canaim && is_pulled("Aim") && !playercontrol->running;
    zoom(aiming ? aimFOV : normalFOV, aiming ? weaponaimFOV : weaponnormalFOV, smoothdamping);
    inaccuracy =
        approach(inaccuracy, aiming ? spreadAim : spreadNormal, smoothdamping * frame_time());
    normalposition = aiming ? aimposition : hip_position_;
}

void AutomaticGun::reload() {
    play_clip(*myAudioSource, reloadSound);
    clips().play(reloadAnim);
    start(setreload(clips().length(reloadAnim)));
}

Routine AutomaticGun::setreload(float waitTime) {
    set_reloading(true);
    canaim = false;
    co_await seconds(waitTime / 2);

    refill();
    report_reserve();
    co_await seconds(waitTime / 2);

    set_reloading(false);
    canaim = true;
}

void AutomaticGun::fire() {
    // At an interval of 0.2 this allows at most five shots a second while the button is held.
    next_shot_ = scene_time() + shotinterval;
    --currentammo;
    play_at_random_pitch(*fireAudioSource, fireSound);
    clips().stop();
    clips().set_speed(fireAnim, fireAnimSpeed);
    clips().cross_fade(fireAnim, 0);
    for (int shot = 0; shot < projectilecount; ++shot) {
        shoot();
    }
    playercontrol->recoilCamera->send("dorecoil", recoil);
}

void AutomaticGun::shoot() {
    const Object& view = *playercontrol->mycamera;
    // The offset is added one unit ahead, so the stray grows with distance: an inaccuracy of 0.02
    // is up to about 2 units at 100.
    const Vec3 way = ahead + random_point_in_unit_sphere() * inaccuracy;
    const Ray ray{view.world_position(), view.world_rotation() * direction_of(way)};
    const auto hit = engine().system<Physics>().cast_ray(ray, range, mask);
    if (!hit) {
        return;
    }
    if (auto* body = dynamic_cast<RigidBody*>(hit->solid)) {
        body->add_force(ray.direction * force);
    }
    hit->solid->object().send_upward("Damage", damage);
    // Clear of the surface, which would cut the sparks in half.
    constexpr float stand_off = 0.15f;
    impact->copy_at(hit->point + hit->normal * stand_off, view.world_rotation());
}

void Minigun::describe(Description<Minigun> type) {
    AutomaticGun::describe(type);
    DECLARE(type, ammoToReload);
}

void Minigun::refill() {
    // The smallest limit wins: with 20 per reload, 10 places free and 200 in reserve, 10 rounds
    // move. on_frame() reloads only with a place free and a reserve, so the last two limits are
    // above 0.
    const int rounds = std::min({ammoToReload, clipSize - currentammo, ammo});
    currentammo += rounds;
    ammo -= rounds;
}

void PulseGun::refill() {
    // A full clip, or what is left of the reserve: at a clipSize of 30, a reserve of 12 gives a
    // cell of 12 and falls to 0.
    const int cell = std::min(clipSize, ammo);
    currentammo = currentammo < 0 ? clipSize - currentammo : cell;
    ammo -= cell;
}

}  // namespace samples
