/*
 * Keeps the list of weapons, a reserve for each at the same index, and the state of switching and
 * hiding. Each frame it refreshes the labels, reads the switch controls and compares hideweapons
 * with oldhideweapons to see whether the weapon must be put away or brought back. Timed changes
 * run as routines that send doRetract or doNormal down to the weapon and hide or show its object
 * around a wait. Weapons write their clip into currentammo and reach their reserve through
 * reserve_of.
 */
#include "samples/first_person/weaponselector.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"

namespace samples {

using namespace platform;

namespace {

constexpr int first_grenades = 10;
constexpr float retract_seconds = 0.5f;
constexpr float hide_seconds = 0.15f;

}  // namespace

void weaponselector::describe(Description<weaponselector> type) {
    DECLARE(type, Weapons, HaveWeapons, WeaponsAmmo, currentWeapon, previousWeapon, currentammo,
            grenade, lastGrenade);
    DECLARE(type, selectInterval, nextselect, canswitch, hideweapons, oldhideweapons);
    DECLARE(type, ammotext, grenadetext, AIM, switchsound, myaudioSource);
    DECLARE(type, InitCurrentWeaponAmmo, UpdateCurrentWeaponAmmo, showAIM, playSwithSound);
    DECLARE(type, selectWeapon, hidecurrentWeapon, unhidecurrentWeapon);
}

void weaponselector::on_start() {
    grenade = first_grenades;
    currentWeapon = 0;
    canswitch = true;
    // Every weapon counts as owned from the start, whatever the scene had set.
    HaveWeapons.assign(Weapons.size(), true);
    make_reserves();
}

// Called from on_start and from InitCurrentWeaponAmmo, so it does not matter whether a weapon or
// the selector starts first. Reserves that already exist are left alone.
void weaponselector::make_reserves() {
    if (WeaponsAmmo.empty()) {
        WeaponsAmmo.resize(Weapons.size());
    }
}

void weaponselector::on_frame() {
    show_counts();
    read_switch();
    if (hideweapons != oldhideweapons) {
        start(hideweapons ? hidecurrentWeapon(currentWeapon) : unhidecurrentWeapon(currentWeapon));
    }
}

void weaponselector::show_counts() {
    const int reserve = WeaponsAmmo.at(currentWeapon);
    // The exchange stores the new pair and yields the old one, so the text is built only on a
    // change. The empty optional differs from any pair, which makes the first frame write the
    // label.
    if (const std::pair ammo{currentammo, reserve}; std::exchange(shown_ammo_, ammo) != ammo) {
        ammotext->set_text(reserve == uncounted ? ""
                                                : fmt::format("{} / {}", currentammo, reserve));
    }
    if (std::exchange(shown_grenades_, grenade) != grenade) {
        grenadetext->set_text(std::to_string(grenade));
    }
}

void weaponselector::read_switch() {
    // Blocks switching until the interval since the last switch has passed, and during a reload,
    // which clears canswitch.
    if (scene_time() <= nextselect || !canswitch) {
        return;
    }
    // The wheel's share alone, or a held key would count as turning it.
    const bool key_held = input().button_held("CycleWeapons");
    // A held key with the wheel at rest gives 1 - 1 = 0, so neither wheel branch is taken.
    const float wheel = input().raw_axis("CycleWeapons") - (key_held ? 1 : 0);
    if (wheel > 0 || (input().button_pressed("CycleWeapons") && !hideweapons)) {
        switch_to(owned_weapon(currentWeapon + 1, 1));
    } else if (wheel < 0 && !hideweapons) {
        // Stepping back from weapon 0 wraps to the end: with three weapons the search starts at
        // index 2.
        const int from = currentWeapon > 0 ? currentWeapon : static_cast<int>(Weapons.size());
        switch_to(owned_weapon(from - 1, -1));
    }
}

int weaponselector::owned_weapon(int first, int step) const {
    for (int index = first; index >= 0 && index < std::ssize(HaveWeapons); index += step) {
        if (HaveWeapons[index]) {
            return index;
        }
    }
    // Running off the end lands here, which is how a step forward from the last weapon wraps to
    // the first.
    return 0;
}

void weaponselector::switch_to(int index) {
    // The wait begins even when the search comes back to the same weapon, in which case no sound
    // or routine starts.
    nextselect = scene_time() + selectInterval;
    previousWeapon = std::exchange(currentWeapon, index);
    if (currentWeapon != previousWeapon) {
        playSwithSound();
        start(selectWeapon(index));
    }
}

// previousWeapon is read again after the wait, so no other switch may happen meanwhile. That holds
// as long as selectInterval, 2 by default, is longer than retract_seconds.
Routine weaponselector::selectWeapon(int index) {
    Weapons.at(previousWeapon)->send_downward("doRetract");
    co_await seconds(retract_seconds);
    Weapons.at(previousWeapon)->hide();
    Weapons.at(index)->show();
    Weapons.at(index)->send_downward("doNormal");
}

// These two note what they did, not what is wanted by then: after a brush with a ladder that is
// shorter than their wait, the weapon has to come back.

Routine weaponselector::hidecurrentWeapon(int index) {
    Weapons.at(index)->send_downward("doRetract");
    co_await seconds(hide_seconds);
    Weapons.at(index)->hide();
    oldhideweapons = true;
}

Routine weaponselector::unhidecurrentWeapon(int index) {
    co_await seconds(hide_seconds);
    Weapons.at(index)->show();
    Weapons.at(index)->send_downward("doNormal");
    oldhideweapons = false;
}

void weaponselector::PickAmmo(int weaponNumber, int amountAmmo) {
    const int reserve = WeaponsAmmo.at(weaponNumber) += amountAmmo;
    // The weapon in hand works on its own copy, so it is told the new total: 30 and 12 picked up
    // sends 42. Otherwise its next report would overwrite the pickup. Others read their reserve
    // when taken up.
    if (weaponNumber == currentWeapon) {
        send_required(*Weapons.at(weaponNumber), "pickAmmo", reserve);
    }
}

void weaponselector::InitCurrentWeaponAmmo(int amountAmmo) {
    make_reserves();
    // Adds to what is there, so rounds picked up before the weapon started are kept;
    // UpdateCurrentWeaponAmmo replaces the amount instead.
    WeaponsAmmo.at(currentWeapon) += amountAmmo;
}

void weaponselector::UpdateCurrentWeaponAmmo(int amountAmmo) {
    WeaponsAmmo.at(currentWeapon) = amountAmmo;
}

// The weapon may sit deeper inside the listed object, hence the search by containment. If no entry
// holds it, the index equals the number of weapons and at() throws, provided both lists have the
// same length.
int& weaponselector::reserve_of(const Object& weapon) {
    const auto holds_it = [&](const Ref<Object>& entry) { return weapon.is_within(*entry); };
    return WeaponsAmmo.at(std::ranges::find_if(Weapons, holds_it) - Weapons.begin());
}

void weaponselector::showAIM(bool show) {
    AIM->set_shown(show);
}

void weaponselector::playSwithSound() {
    myaudioSource->play_once(switchsound);
}

}  // namespace samples
