/*
 * Gives the weapon animators their shared links to the battle and answers their questions about
 * attacking. The pace of automatic attacks and the permission to attack live in GameManager, so
 * every animator sees the same state.
 */
#include "combat_skills/held_weapon.h"

#include "combat/enemy.h"
#include "combat/game_manager.h"
#include "combat/infinity_attack.h"
#include "combat_skills/skill_manager.h"
#include "combat_skills/weapon_manager.h"
#include "core/parser.h"
#include "core/status_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/describe.h"

namespace combat_skills {

using combat::OnWeaponAttack;

void HeldWeapon::describe(Description<HeldWeapon> type) {
    DECLARE(type, Parser, StatusManager, GameManager, Enemy, InfinityAttack, SkillManager,
            WeaponManager, animation);
}

// A subclass that overrides this has to call it, or the links stay unset for the methods below.
void HeldWeapon::on_create() {
    Parser = find<core::Parser>("Parser");
    StatusManager = find<core::StatusManager>("StatusManager");
    GameManager = find<combat::GameManager>("GameManager");
    Enemy = find<combat::Enemy_New>("Enemy");
    InfinityAttack = find<combat::InfinityAttack>("InfinityAttack_Ob");
    SkillManager = find<combat_skills::SkillManager>("SkillManager");
    WeaponManager = find<combat_skills::WeaponManager>("WeaponManager");
    animation = object().get<ClipPlayer>();
}

bool HeldWeapon::take_auto_attack() {
    constexpr float interval = 0.2f;
    const bool due = GameManager->AutoAttack && GameManager->is_running() &&
                     GameManager->AutoAttackCoolTime >= interval;
    // Asking uses up the attack: the timer drops to 0, so a second call right after returns false
    // until it has reached 0.2 again.
    if (due) {
        GameManager->AutoAttackCoolTime = 0;
    }
    return due;
}

bool HeldWeapon::has_uses() const {
    return WeaponManager->has_uses(WeaponManager->CurrentWeaponIndex);
}

bool HeldWeapon::attacks_allowed() const {
    return GameManager->onweaponattack == OnWeaponAttack::On;
}

void HeldWeapon::allow_attacks(bool allowed) {
    GameManager->onweaponattack = allowed ? OnWeaponAttack::On : OnWeaponAttack::Off;
}

float HeldWeapon::attack_speed() const {
    const core::Row& weapon = WeaponManager->current_weapon();
    const auto own = static_cast<float>(weapon.number("AttackSpeed_Factor"));
    const auto upgrade =
        static_cast<float>(Parser->smelting(weapon.text("WeaponID")).number("AttackSpeed"));
    // The factors are percentages and the rate is in per mille, with 1000 as neutral. A weapon at
    // 120, an upgrade at 110 and a buff of 200 without debuff give 1.2 * 1.1 * 1.2 = 1.584. The
    // casts to float keep the fractions that whole-number division would drop.
    const auto rate = static_cast<float>(StatusManager->WeaponSpeed_Buff_RateNuber + 1000 -
                                         StatusManager->WeaponSpeed_Debuff_RateNuber);
    return own / 100 * upgrade / 100 * rate / 1000;
}

}  // namespace combat_skills
