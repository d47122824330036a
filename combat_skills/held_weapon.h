#pragma once

#include "combat_skills/forward.h"

namespace combat_skills {

/// What the animators of the weapon in hand share: their way to the battle, the pace of automatic
/// attacks and the speed of a swing.
class HeldWeapon : public Behaviour {
public:
    static void describe(Description<HeldWeapon> type);

    Ref<core::Parser> Parser;
    Ref<core::StatusManager> StatusManager;
    Ref<combat::GameManager> GameManager;
    Ref<combat::Enemy_New> Enemy;
    Ref<combat::InfinityAttack> InfinityAttack;
    Ref<combat_skills::SkillManager> SkillManager;
    Ref<combat_skills::WeaponManager> WeaponManager;
    Ref<ClipPlayer> animation;

protected:
    void on_create() override;

    /// True when an automatic attack is due, and then begins the wait for the next.
    bool take_auto_attack();
    bool has_uses() const;
    bool attacks_allowed() const;
    void allow_attacks(bool allowed);
    /// The speed of the attack clips, from the weapon, its upgrades and the skills in force.
    float attack_speed() const;
};

}  // namespace combat_skills
