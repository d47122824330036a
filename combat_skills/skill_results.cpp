// The skill results that do something other than raise a figure by a rate.

#include <algorithm>
#include <utility>

#include "combat/effects.h"
#include "combat/enemy.h"
#include "combat/main_ui.h"
#include "combat/rules.h"
#include "combat_skills/skill_manager.h"
#include "core/status_manager.h"
#include "core/whole.h"

namespace combat_skills {

using combat::Enemy_New;
using core::Whole;

void SkillManager::DamageReduce_Time_Result(int per_mille) {
    // Overlapping reductions share one figure and do not add up. With 300 in force, a skill worth
    // 200 leaves it at 300, and one worth 400 raises it to 400.
    StatusManager->DamageReduce = std::max(StatusManager->DamageReduce, per_mille);
}

void SkillManager::DamageReduce_Time_Result_Stop() {
    StatusManager->DamageReduce = 0;
}

void SkillManager::DamageIncrease_Time_Result(int per_mille) {
    StatusManager->DamageIncrease = std::max(StatusManager->DamageIncrease, per_mille);
}

void SkillManager::DamageIncrease_Time_Result_Stop() {
    StatusManager->DamageIncrease = 0;
}

void SkillManager::Evade_Time_Result() {
    Evade_On = true;
}

void SkillManager::Evade_Time_Result_Stop() {
    Evade_On = false;
}

void SkillManager::PC_CurHP_Trigger_Result(int hit_points) {
    core::add_to(StatusManager->CurHP, hit_points);
    // The clamp has to follow the addition: 900 hit points plus 300, with a maximum of 1000, end
    // at 1000.
    StatusManager->CurHP = std::min(StatusManager->CurHP, StatusManager->MaxHP_Final);
}

void SkillManager::Live_Trigger_Result() {
    // The exchange sets the flag and yields its old value in one step, so a second call leaves the
    // hit points alone for as long as the flag stays set.
    if (!std::exchange(OnceUse, true)) {
        StatusManager->CurHP = 1;
    }
}

void SkillManager::Damage_Trigger_Result(int damage) {
    Enemy->Damaged(Enemy_New::by_skill, damage, combat::hit::normal);
}

void SkillManager::DamagePercent_Trigger_Result(int per_mille) {
    // Works on the enemy's current hit points, so the same rate takes less from a weakened enemy.
    // Multiplying before dividing keeps the precision: 2500 at 30 per mille is 75000 / 1000 = 75,
    // where dividing first in whole numbers would give 60.
    const int damage = core::saturated(Whole{StatusManager->Enemy_Current_HP} * per_mille / 1000);
    Enemy->Damaged(Enemy_New::by_skill, damage, "PercentAttack");
}

// The final defence stays down until the next frame's recomputation.
void SkillManager::Damage_Ignore_EnemyDefence_Trigger_Result() {
    const int defence = std::exchange(StatusManager->EnemyDefence_Base, 0);
    StatusManager->Make_Enemy_FinalStatus();
    // The base is zero only while the final status is computed. Restoring it here lets the next
    // recomputation find the real defence again.
    StatusManager->EnemyDefence_Base = defence;
}

void SkillManager::CancelEnemyAttack_Trigger_Result() {
    MainUI->Send_CenterMassage("Cancel Monster's Attack");
    Enemy->cancel_attack();
}

Routine SkillManager::Pet_Cancel_EnemyAttack() {
    constexpr float weapon_hits = 3.5f;
    MainUI->Send_CenterMassage("The pet cancel monster's attack");
    Enemy->cancel_attack();
    co_await seconds(0.8f);
    combat::replay(*MainUI->Pet_AttackFX);
    // The attack is cancelled at once but the blow lands 0.8 seconds later, with the attack power
    // of that later moment. A power of 101 makes 353.5, which is cut to a whole number.
    const float damage = static_cast<float>(StatusManager->WeaponAttackPower_Final) * weapon_hits;
    Enemy->Damaged(Enemy_New::by_player, core::truncated(damage), combat::hit::normal);
}

void SkillManager::Critical_Trigger_Result(int points) {
    const int lasting_points = StatusManager->Critical_Buff_ActualNumber;
    if (points >= lasting_points) {
        set_critical_buff(points);
        // Puts the lasting number back without recomputing, so the final critical keeps the
        // stronger points until Make_Critical_Final next runs. With 200 lasting, a trigger of 300
        // counts as 300 and leaves 200 stored; a trigger of 150 is ignored.
        StatusManager->Critical_Buff_ActualNumber = lasting_points;
    }
}

Routine SkillManager::Critical_Time_Result(int points) {
    if (points >= StatusManager->Critical_Buff_ActualNumber) {
        set_critical_buff(points);
    }
    co_await seconds(10);
    set_critical_buff(0);
}

void SkillManager::set_critical_buff(int points) {
    StatusManager->Critical_Buff_ActualNumber = points;
    StatusManager->Make_Critical_Final();
}

}  // namespace combat_skills
