#pragma once

#include <optional>
#include <string>

#include "combat_skills/forward.h"

namespace combat_skills {

/// One weapon on the bar, with the uses it has left in this battle.
class WeaponIconCombatScene : public Behaviour {
public:
    static void describe(Description<WeaponIconCombatScene> type);

    Ref<core::Parser> Parser;
    Ref<combat_skills::WeaponManager> WeaponManager;
    Ref<combat::Enemy_New> Enemy;

    /// Its row in the weapon table.
    int WeaponIconCombatScene_WeaponIndex = 0;
    /// Its position on the bar.
    int WeaponScroll_Index = 0;
    int CurAmmo = 0;
    int MaxAmmo = 0;
    std::string GameMode;

    Ref<Image> WeaponImage;
    Ref<Label> Ammo_Label, Level;
    Ref<Object> WeaponIcon_CounterText;

    /// Brings this weapon to the middle of the bar.
    void Set_Weapon();

private:
    void on_create() override;
    void on_start() override;
    void on_frame() override;

    std::optional<int> uses_shown_;
};

}  // namespace combat_skills
