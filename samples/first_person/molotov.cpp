/*
 * Runs a throwable bottle as a weapon with one bottle in hand and a reserve. on_frame decides
 * whether a press clicks, throws or does nothing, fire starts the clip, and the routine
 * throwprojectile carries the throw through lighting, release and reload. currentammo counts the
 * bottle in hand and ammo the reserve; refill moves bottles from one to the other.
 */
#include "samples/first_person/molotov.h"

#include <algorithm>

#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/describe.h"
#include "samples/first_person/weaponselector.h"

namespace samples {

using namespace platform;

namespace {

// Shares of the throw.
constexpr float lighting_share = 0.3f;
constexpr float swing_share = 0.3f;
constexpr float follow_through_share = 0.4f;

/// The upward push, as a share of the forward one.
constexpr float lob = 0.25f;

}  // namespace

void molotov::describe(Description<molotov> type) {
    HandWeapon::describe(type);
    DECLARE(type, idleAnimSpeed, throwforce, canfire, emptyAnim);
    DECLARE(type, projectile, lighterparticles, bottleparticles, handmolotov);
    DECLARE(type, doRetract, fire, throwprojectile);
}

molotov::molotov() {
    speed = 3;
    // The reserve does not include the bottle in hand, so these values allow six throws.
    ammo = 5;
    currentammo = 1;
    clipSize = 1;
}

void molotov::onstart() {
    HandWeapon::onstart();
    lighterparticles->hide();
    bottleparticles->hide();
    inventory->showAIM(false);
    handmolotov->show();
    if (currentammo <= 0) {
        // It was put away between a throw and the next bottle.
        refill();
    }
    // An empty reserve alone does not forbid a throw, since the last bottle may still be in hand.
    canfire = ammo != 0 || currentammo > 0;
    if (!canfire) {
        clips().play(emptyAnim);
        return;
    }
    play_ready_sound();
    clips().play(readyAnim);
    clips().set_speed(idleAnim, idleAnimSpeed);
    clips().queue(idleAnim);
}

void molotov::doRetract() {
    if (canfire) {
        clips().play(hideAnim);
    } else {
        retract = true;
    }
}

void molotov::on_frame() {
    zoom(normalFOV, weaponnormalFOV);
    carry();
    if (ammo == 0 && currentammo <= 0) {
        canfire = false;
        if (is_pulled("Fire1")) {
            click();
        }
    } else if (input().button_held("Fire1") ||
               (is_pulled("Fire1") && clips().is_playing(idleAnim) && !isreloading && canfire)) {
        // The idle clip has to stop first, because fire refuses while any clip is playing.
        clips().stop_clip(idleAnim);
        fire();
    } else if (!clips().is_playing()) {
        clips().cross_fade(idleAnim);
    }
}

void molotov::fire() {
    // A held button gets here every frame; this test keeps it from starting a second throw during
    // the current clip.
    if (clips().is_playing()) {
        return;
    }
    play_at_random_pitch(*fireAudioSource, fireSound);
    clips().set_speed(fireAnim, fireAnimSpeed);
    clips().play(fireAnim);
    start(throwprojectile(clips().length(fireAnim)));
}

Routine molotov::throwprojectile(float waitTime) {
    lighterparticles->show();
    // The three waits add up to waitTime: with 2 seconds, the lighter goes out at 0.6 and the
    // bottle leaves the hand at 1.2.
    co_await seconds(lighting_share * waitTime);

    lighterparticles->hide();
    bottleparticles->show();
    co_await seconds(swing_share * waitTime);

    handmolotov->hide();
    currentammo -= clipSize;
    report_reserve();
    Object& bottle = projectile->copy_at(object().world_position(), object().world_rotation());
    bottle.get<RigidBody>().add_relative_force({0, lob * throwforce, throwforce});
    co_await seconds(follow_through_share * waitTime);

    handmolotov->show();
    bottleparticles->hide();
    if (ammo <= 0) {
        clips().play(emptyAnim);
        canfire = false;
        co_return;
    }
    play_ready_sound();
    clips().play(reloadAnim);
    set_reloading(true);
    co_await seconds(clips().length(reloadAnim) / 2);

    // The new bottle counts from the middle of the reload clip, but the reloading state lasts
    // until its end.
    refill();
    co_await seconds(clips().length(reloadAnim) / 2);
    set_reloading(false);
}

void molotov::refill() {
    // Overwrites the count in hand, so it is meant for an empty hand. A reserve of 5 becomes 1 and
    // 4; an empty one gives 0.
    currentammo = std::max(std::min(clipSize, ammo), 0);
    ammo -= currentammo;
    report_reserve();
}

}  // namespace samples
