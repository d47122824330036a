/*
 * Describes the fields and methods of `StatusManager` to the scene library, by name and in groups
 * that follow the figures they belong to. The lists are written by hand, so a member added to the
 * class is described only once it is named here too. The private callbacks and the constants are
 * not listed.
 */
#include "core/parser.h"
#include "core/status_manager.h"
#include "platform/scene/describe.h"

namespace core {

void StatusManager::describe(Description<StatusManager> type) {
    // The one reference among the fields. `on_create` looks it up by name.
    DECLARE(type, Parser);
    // Weapon speed has rates but no flat changes, so it lacks the "ActualNumber" pair that most
    // figures have.
    DECLARE(type, Weapon_Level, AniSpeed, WeaponSpeed_Factor, Smelting_Factor, WeaponSpeed_Base,
            WeaponSpeed_Buff_RateNuber, WeaponSpeed_Debuff_RateNuber, WeaponSpeed_Final);
    DECLARE(type, WeaponAttackPower_LevelBase, WeaponAttack_Factor, WeaponAttack_Base,
            WeaponAttackPower_Buff_ActualNumber, WeaponAttackPower_Debuff_ActualNumber,
            WeaponAttackPower_Buff_RateNuber, WeaponAttackPower_Debuff_RateNuber,
            WeaponAttackPower_Final, Accuracy_Weapon_Base);
    // `CurHP` is running state rather than a computed figure: `Set_Ini` fills it, and each frame
    // caps it at `MaxHP_Final`.
    DECLARE(type, MaxHP_Ini, MaxHP_Card_One, MaxHP_Card, MaxHP_Card_Sum, MaxHP_Base,
            MaxHP_Buff_ActualNumber, MaxHP_Debuff_ActualNumber, MaxHP_Buff_RateNuber,
            MaxHP_Debuff_RateNuber, MaxHP_Final, CurHP);
    // The fields ending in "One" are scratch space, overwritten for each card of the deck in turn.
    DECLARE(type, AttackPower_Card_One, AttackCoolTime_One, AttackPower_Card, Card_DPS_One,
            Card_DPS, Card_DPS_Sum, Card_AttackPower_Buff_ActualNumber,
            Card_AttackPower_Debuff_ActualNumber, Card_AttackPower_Buff_RateNuber,
            Card_AttackPower_Debuff_RateNuber, Card_AttackPower_Final, Card_Attack_CoolTime);
    DECLARE(type, Accuracy_Card_One, Accuracy_Card, Accuracy_Card_Sum, Accuracy_Base,
            Accuracy_Buff_ActualNumber, Accuracy_Debuff_ActualNumber, Accuracy_Buff_RateNuber,
            Accuracy_Debuff_RateNuber, Accuracy_Final);
    DECLARE(type, PotionHeal_Ini, PotionHeal_Card_One, PotionHeal_Card, PotionHeal_Card_Sum,
            PotionHeal_Base, PotionHeal_Buff_ActualNumber, PotionHeal_Debuff_ActualNumber,
            PotionHeal_Buff_RateNuber, PotionHeal_Debuff_RateNuber, PotionHeal_Final);
    DECLARE(type, GoldPerTap_Ini, GoldPerTap_Card_One, GoldPerTap_Card, GoldPerTap_Card_Sum,
            GoldPerTap_Base, GoldPerTap_Buff_ActualNumber, GoldPerTap_Debuff_ActualNumber,
            GoldPerTap_Buff_RateNuber, GoldPerTap_Debuff_RateNuber, GoldPerTap_Final);
    DECLARE(type, Luck_Ini, Luck_Card_One, Luck_Card, Luck_Card_Sum, Luck_Base,
            Luck_Buff_ActualNumber, Luck_Debuff_ActualNumber, Luck_Buff_RateNuber,
            Luck_Debuff_RateNuber, Luck_Final);
    // The critical figure has flat changes only. None of the methods that compute finals reads the
    // two damage changes.
    DECLARE(type, Critical_Weapon, Critical_Weapon_Level, Critical_Buff_ActualNumber,
            Critical_Debuff_ActualNumber, Critical_Final, DamageReduce, DamageIncrease);
    DECLARE(type, EnemyMaxHP_Base, EnemySkill, EnemySkillValue, EnemyMaxHP_Base_Buff_ActualNumber,
            EnemyMaxHP_Base_Debuff_ActualNumber, EnemyMaxHP_Base_Buff_RateNuber,
            EnemyMaxHP_Base_Debuff_RateNuber, EnemyMaxHP_Final, Enemy_AttackPower_Min,
            Enemy_AttackPower_Max, Enemy_AttackPower_Buff_ActualNumber,
            Enemy_AttackPower_Debuff_ActualNumber, Enemy_AttackPower_Buff_RateNuber,
            Enemy_AttackPower_Debuff_RateNuber, Enemy_AttackPower_Min_Final,
            Enemy_AttackPower_Max_Final);
    // Source figures for `Set_BossToEnemy` and `Set_TreshToEnemy`; they take no buffs until copied
    // to the current enemy.
    DECLARE(type, Enemy_Boss_HP, Enemy_Boss_DP, Enemy_Boss_AP_Min, Enemy_Boss_AP_Max,
            Enemy_Boss_CoolTime, Enemy_TreshMonster_HP, Enemy_TreshMonster_DP,
            Enemy_TreshMonster_AP_Min, Enemy_TreshMonster_AP_Max, Enemy_TreshMonster_CoolTime);
    // Only the defence has a final here. The last three fields are used as they stand.
    DECLARE(type, EnemyDefence_Base, EnemyDefence_Base_Buff_ActualNumber,
            EnemyDefence_Base_Debuff_ActualNumber, EnemyDefence_Base_Buff_RateNuber,
            EnemyDefence_Base_Debuff_RateNuber, EnemyDefence_Final, Enemy_Current_HP,
            Enemy_CoolTime, Require_Accuracy);
    DECLARE(type, PetLevel, Pet_Affinity, Pet_Damage);

    // These take no arguments and work on the fields alone, without reading the save or the
    // tables.
    DECLARE(type, Set_Ini, Make_Final, Make_WeaponSpeed_Final, Make_WeaponAttackPower_Final,
            Make_MaxHP_Final, Make_Card_AttackPower_Final, Make_Accuracy_Final,
            Make_PotionHeal_Final, Make_Luck_Final, Make_GoldPerTap_Final, Make_Critical_Final,
            Make_Enemy_FinalStatus, Set_BossToEnemy, Set_TreshToEnemy);
    // `Make_Weapon_Info`, `Make_Card_Info` and `Pet_Info` take an ID; the others take nothing.
    DECLARE(type, Make_Base, Make_WeaponEquip_Info, Make_Weapon_Info, Make_Card_Equip_Info,
            Make_Card_Info, Make_Enemy_BaseStatus, Pet_Info, Make_MaxHP_Base, Make_Accrucy_Base,
            Make_PotionHeal_Base, Make_GoldPerTap_Base, Make_Luck_Base, Make_GoldPerTap_Ini);
}

}  // namespace core
