/*
 * Handles what the weapons share: easing the view, swaying with the mouse, keeping ammunition and
 * throwing grenades. A hand weapon works on its own copies of clip and reserve. It reads the
 * reserve from the inventory in onstart and writes it back in report_reserve, while carry passes
 * on the clip each time it runs. The retract flag links the rest: onstart and setThrowGrenade set
 * it, and carry moves the weapon to match.
 */
#include "samples/first_person/weapon.h"

#include "platform/animation/clip_player.h"
#include "platform/approach.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "samples/first_person/playercontroller.h"
#include "samples/first_person/weaponselector.h"

namespace samples {

using namespace platform;

namespace {

constexpr float grenade_interval_seconds = 1;
constexpr float look_sway = 20;
/// How much of each frame's time goes into the smoothed one.
constexpr float frame_time_smoothing = 0.2f;

}  // namespace

void Weapon::describe(Description<Weapon> type) {
    DECLARE(type, normalFOV, weaponnormalFOV, currentammo, clipSize, weaponcamera, inventory);
}

void Weapon::on_start() {
    // The rounds loaded at the start define a full clip, so a clipSize set in the scene is
    // overwritten here.
    clipSize = currentammo;
    clips().stop();
}

ClipPlayer& Weapon::clips() const {
    return object().get<ClipPlayer>();
}

void Weapon::zoom(float main_view, float weapon_view, float rate) const {
    const auto ease = [&](Ref<Camera> camera, float view) {
        camera->field_of_view = approach(camera->field_of_view, view, rate * frame_time());
    };
    ease(Camera::find_main(engine()), main_view);
    ease(weaponcamera, weapon_view);
}

void genericShooter::on_frame() {
    zoom(normalFOV, weaponnormalFOV);
    inventory->currentammo = currentammo;
}

void HandWeapon::describe(Description<HandWeapon> type) {
    Weapon::describe(type);
    DECLARE(type, ammo, speed, fireAnimSpeed, runXrotation, retract, isreloading, normalposition,
            retractPos);
    DECLARE(type, readyAnim, idleAnim, fireAnim, reloadAnim, hideAnim);
    DECLARE(type, readySound, fireSound, emptySound, myAudioSource, fireAudioSource);
    DECLARE(type, grenadethrower, player, playercontrol);
    DECLARE(type, onstart, doNormal, pickAmmo, setThrowGrenade);
}

void HandWeapon::on_start() {
    Weapon::on_start();
    playercontrol = player->get<playercontroller>();
    onstart();
}

void HandWeapon::onstart() {
    retract = false;
    myAudioSource->stop();
    fireAudioSource->stop();
    // Runs once, since inventory stays set afterwards. InitCurrentWeaponAmmo adds to the reserve,
    // so a second call would count the weapon's own rounds twice.
    if (!inventory) {
        inventory = player->get<weaponselector>();
        inventory->InitCurrentWeaponAmmo(ammo);
    }
    // Rounds may have been picked up while it was put away.
    ammo = inventory->reserve_of(object());
    clips().stop();
}

// Being put away ends its routines, and with them the only way out of a reload.
void HandWeapon::on_disable() {
    // Both references are filled in by on_start or onstart and set_reloading uses them unchecked,
    // so a weapon disabled before that must not get there.
    if (isreloading && playercontrol && inventory) {
        set_reloading(false);
    }
}

void HandWeapon::carry() {
    inventory->currentammo = currentammo;
    // The time of the last throw lives in the inventory, so changing weapons does not shorten the
    // wait. After a throw at 12.0 the next one needs a time later than 13.0.
    if (input().button_held("ThrowGrenade") && clips().is_playing(idleAnim) &&
        inventory->grenade > 0 &&
        scene_time() > inventory->lastGrenade + grenade_interval_seconds) {
        inventory->lastGrenade = scene_time();
        start(setThrowGrenade());
    }

    // Retracting moves at twice the speed of coming back: with speed 1 and a frame of 0.02
    // seconds, 0.04 units against 0.02.
    const float step = speed * frame_time();
    object().set_position(retract ? move_toward(object().position(), retractPos, 2 * step)
                                  : move_toward(object().position(), normalposition, step));

    // Evens out the sway when frame times jump: from 0.01, a frame of 0.06 lifts the smoothed time
    // to 0.02.
    smoothed_frame_time_ = approach(smoothed_frame_time_, frame_time(), frame_time_smoothing);
    const float sway = look_sway * smoothed_frame_time_;
    const float lowering = playercontrol->running ? runXrotation : 0;
    const Rotation wanted =
        euler({input().axis("Mouse Y") * sway + lowering, input().axis("Mouse X") * sway, 0});
    object().set_rotation(approach(object().rotation(), wanted, 2 * step));
}

// Lowers the weapon for as long as the thrower's clip lasts. The thrower is shown before it gets
// the message, and carry does the actual moving.
Routine HandWeapon::setThrowGrenade() {
    retract = true;
    grenadethrower->show();
    send_required(*grenadethrower, "throwstuff");
    co_await seconds(grenadethrower->get<ClipPlayer>().length("throwAnim"));
    retract = false;
    grenadethrower->hide();
}

void HandWeapon::play_ready_sound() {
    myAudioSource->set_volume(1);
    play_clip(*myAudioSource, readySound);
}

void HandWeapon::click() {
    if (!myAudioSource->is_playing()) {
        play_clip(*myAudioSource, emptySound);
    }
}

void HandWeapon::report_reserve() {
    // Writes through the returned reference into this weapon's own slot, which need not be the
    // selected one.
    inventory->reserve_of(object()) = ammo;
}

// The three flags change together. While canswitch is false the selector ignores the switch
// controls, so each reload has to end with a call that passes false.
void HandWeapon::set_reloading(bool reloading) {
    isreloading = reloading;
    playercontrol->canclimb = !reloading;
    inventory->canswitch = !reloading;
}

}  // namespace samples
