#pragma once

#include <optional>

#include "samples/first_person/kit.h"

namespace platform {
class Label;
}  // namespace platform

namespace samples {

/// Owns the player's weapons, their reserves and the grenades. It cycles between the weapons, puts
/// them away on a ladder and shows the counts.
class weaponselector : public KitBehaviour {
public:
    /// A reserve for which no count is shown.
    static constexpr int uncounted = -1;

    static void describe(Description<weaponselector> type);

    std::vector<Ref<Object>> Weapons;
    std::vector<bool> HaveWeapons;
    std::vector<int> WeaponsAmmo;
    int currentWeapon = 0;
    int previousWeapon = 0;
    /// The clip of the weapon in hand, which writes it every frame.
    int currentammo = 10;
    int grenade = 10;
    float lastGrenade = 0;

    float selectInterval = 2;
    float nextselect = 2;
    bool canswitch = true;
    bool hideweapons = false;
    /// The state last acted on.
    bool oldhideweapons = false;

    Ref<platform::Label> ammotext;
    Ref<platform::Label> grenadetext;
    Ref<Object> AIM;
    platform::Sound switchsound;
    Ref<platform::AudioSource> myaudioSource;

    void PickAmmo(int weaponNumber, int amountAmmo);
    void InitCurrentWeaponAmmo(int amountAmmo);
    void UpdateCurrentWeaponAmmo(int amountAmmo);
    /// For a weapon that may be on its way out, and so no longer the selected one.
    int& reserve_of(const Object& weapon);
    void showAIM(bool show);
    void playSwithSound();

    Routine selectWeapon(int index);
    Routine hidecurrentWeapon(int index);
    Routine unhidecurrentWeapon(int index);

private:
    void on_start() override;
    void on_frame() override;

    void make_reserves();
    void show_counts();
    void read_switch();
    /// The nearest owned weapon from `first` on in that direction; 0 when there is none.
    int owned_weapon(int first, int step) const;
    void switch_to(int index);

    std::optional<std::pair<int, int>> shown_ammo_;
    std::optional<int> shown_grenades_;
};

}  // namespace samples
