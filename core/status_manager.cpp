/*
 * Turns base figures into the final ones that combat uses, and keeps them current. Each frame
 * recomputes the player's and the enemy's finals from the bases, buffs and debuffs held in the
 * same object, so a change to any of those inputs shows by the next frame without further calls.
 * The critical figure is the exception and needs its own call. The bases come from `Make_Base`
 * and, for the current enemy, from the two methods that copy a boss's or monster's figures.
 */
#include "core/status_manager.h"

#include "core/keys.h"
#include "core/parser.h"
#include "core/whole.h"

namespace core {
namespace {

constexpr float per_mille = 1000;

/// A figure with its flat changes.
float buffed(int base, int buff, int debuff) {
    // Summed as `Whole` and only then made a float, so the flat changes are added before any float
    // rounding.
    return (Whole{base} + buff - debuff).single();
}

// The three ways to apply the rates round differently, and each figure keeps its own.

float rate_sum(int buff_rate, int debuff_rate) {
    // A buff of 200 and a debuff of 50 give 1150, that is 1.15 times the figure.
    return static_cast<float>(buff_rate) + per_mille - static_cast<float>(debuff_rate);
}

// Multiplies by the full sum before dividing. Since the result is truncated, a difference in the
// last float digit can move it by a whole point, so these helpers are not interchangeable.
int product_first(float figure, int buff_rate, int debuff_rate) {
    return truncated(figure * rate_sum(buff_rate, debuff_rate) / per_mille);
}

// Divides first, so the factor is already rounded when it meets the figure.
int factor_first(float figure, int buff_rate, int debuff_rate) {
    return truncated(figure * (rate_sum(buff_rate, debuff_rate) / per_mille));
}

// Subtracts the rates as whole numbers before 1000 is added. Weapon speed uses this factor
// directly, since its result stays a float.
float net_factor(int buff_rate, int debuff_rate) {
    return ((Whole{buff_rate} - debuff_rate).single() + per_mille) / per_mille;
}

int net_rate_first(float figure, int buff_rate, int debuff_rate) {
    return truncated(figure * net_factor(buff_rate, debuff_rate));
}

}  // namespace

void StatusManager::on_create() {
    object().keep_across_scenes();
    // Must come before `Make_Base`, which reads the tables through this reference.
    Parser = find<core::Parser>("Parser");
    // On a first run the title has yet to write the defaults.
    if (save().has(keys::level(equipped_weapon()))) {
        Make_Base();
        Make_Final();
    }
}

void StatusManager::on_frame() {
    Make_Final();
    Make_Enemy_FinalStatus();
    // Runs after the maximum is recomputed, so hit points drop with it when a buff ends. It only
    // lowers them; a rising maximum heals nothing.
    CurHP = std::min(CurHP, MaxHP_Final);
}

void StatusManager::Set_Ini() {
    Make_Final();
    // Needs the maximum that `Make_Final` has just computed. The bases are taken as they stand, so
    // they must be filled beforehand.
    CurHP = MaxHP_Final;
    Make_Enemy_FinalStatus();
}

// The order is free, as no final here is computed from another.
void StatusManager::Make_Final() {
    Make_WeaponSpeed_Final();
    Make_WeaponAttackPower_Final();
    Make_MaxHP_Final();
    Make_Card_AttackPower_Final();
    Make_Accuracy_Final();
    Make_PotionHeal_Final();
    Make_Luck_Final();
    Make_GoldPerTap_Final();
}

void StatusManager::Make_WeaponSpeed_Final() {
    // Turns attacks a second into seconds an attack, so a buff divides. A base of 2 with a buff of
    // 250 gives 0.5 / 1.25 = 0.4 seconds.
    WeaponSpeed_Final = (1 / WeaponSpeed_Base) /
                        net_factor(WeaponSpeed_Buff_RateNuber, WeaponSpeed_Debuff_RateNuber);
}

void StatusManager::Make_WeaponAttackPower_Final() {
    // A base of 200 with a flat buff of 20 and a rate of 100 gives 220 * 1100 / 1000 = 242.
    WeaponAttackPower_Final =
        product_first(buffed(WeaponAttack_Base, WeaponAttackPower_Buff_ActualNumber,
                             WeaponAttackPower_Debuff_ActualNumber),
                      WeaponAttackPower_Buff_RateNuber, WeaponAttackPower_Debuff_RateNuber);
}

void StatusManager::Make_MaxHP_Final() {
    MaxHP_Final =
        factor_first(buffed(MaxHP_Base, MaxHP_Buff_ActualNumber, MaxHP_Debuff_ActualNumber),
                     MaxHP_Buff_RateNuber, MaxHP_Debuff_RateNuber);
}

void StatusManager::Make_Accuracy_Final() {
    Accuracy_Final = factor_first(
        buffed(Accuracy_Base, Accuracy_Buff_ActualNumber, Accuracy_Debuff_ActualNumber),
        Accuracy_Buff_RateNuber, Accuracy_Debuff_RateNuber);
}

void StatusManager::Make_PotionHeal_Final() {
    PotionHeal_Final = net_rate_first(
        buffed(PotionHeal_Base, PotionHeal_Buff_ActualNumber, PotionHeal_Debuff_ActualNumber),
        PotionHeal_Buff_RateNuber, PotionHeal_Debuff_RateNuber);
}

void StatusManager::Make_Luck_Final() {
    Luck_Final = net_rate_first(buffed(Luck_Base, Luck_Buff_ActualNumber, Luck_Debuff_ActualNumber),
                                Luck_Buff_RateNuber, Luck_Debuff_RateNuber);
}

void StatusManager::Make_GoldPerTap_Final() {
    GoldPerTap_Final = net_rate_first(
        buffed(GoldPerTap_Base, GoldPerTap_Buff_ActualNumber, GoldPerTap_Debuff_ActualNumber),
        GoldPerTap_Buff_RateNuber, GoldPerTap_Debuff_RateNuber);
}

void StatusManager::Make_Card_AttackPower_Final() {
    for (int position = 0; position < deck_size; ++position) {
        Card_AttackPower_Final[position] =
            net_rate_first(buffed(AttackPower_Card[position], Card_AttackPower_Buff_ActualNumber,
                                  Card_AttackPower_Debuff_ActualNumber),
                           Card_AttackPower_Buff_RateNuber, Card_AttackPower_Debuff_RateNuber);
    }
}

void StatusManager::Make_Critical_Final() {
    // The flat changes shift the level, not the product: 5 a level at level 3, with a buff of 2
    // and a debuff of 1, gives 5 * 4 = 20.
    Critical_Final =
        saturated(Critical_Weapon * (Whole{Critical_Weapon_Level} + Critical_Buff_ActualNumber -
                                     Critical_Debuff_ActualNumber));
}

void StatusManager::Make_Enemy_FinalStatus() {
    EnemyMaxHP_Final =
        product_first(buffed(EnemyMaxHP_Base, EnemyMaxHP_Base_Buff_ActualNumber,
                             EnemyMaxHP_Base_Debuff_ActualNumber),
                      EnemyMaxHP_Base_Buff_RateNuber, EnemyMaxHP_Base_Debuff_RateNuber);
    EnemyDefence_Final =
        product_first(buffed(EnemyDefence_Base, EnemyDefence_Base_Buff_ActualNumber,
                             EnemyDefence_Base_Debuff_ActualNumber),
                      EnemyDefence_Base_Buff_RateNuber, EnemyDefence_Base_Debuff_RateNuber);
    // Both ends of the attack range go through the same changes, so they keep their order.
    const auto attack = [this](int base) {
        return product_first(buffed(base, Enemy_AttackPower_Buff_ActualNumber,
                                    Enemy_AttackPower_Debuff_ActualNumber),
                             Enemy_AttackPower_Buff_RateNuber, Enemy_AttackPower_Debuff_RateNuber);
    };
    Enemy_AttackPower_Min_Final = attack(Enemy_AttackPower_Min);
    Enemy_AttackPower_Max_Final = attack(Enemy_AttackPower_Max);
}

// Replaces bases only. The finals follow at the next `Make_Enemy_FinalStatus`, while the cool time
// has no final and counts at once. `Enemy_Current_HP` is left as it was.
void StatusManager::Set_BossToEnemy() {
    EnemyMaxHP_Base = Enemy_Boss_HP;
    EnemyDefence_Base = Enemy_Boss_DP;
    Enemy_AttackPower_Min = Enemy_Boss_AP_Min;
    Enemy_AttackPower_Max = Enemy_Boss_AP_Max;
    Enemy_CoolTime = Enemy_Boss_CoolTime;
}

void StatusManager::Set_TreshToEnemy() {
    EnemyMaxHP_Base = Enemy_TreshMonster_HP;
    EnemyDefence_Base = Enemy_TreshMonster_DP;
    Enemy_AttackPower_Min = Enemy_TreshMonster_AP_Min;
    Enemy_AttackPower_Max = Enemy_TreshMonster_AP_Max;
    Enemy_CoolTime = Enemy_TreshMonster_CoolTime;
}

// `GoldPerTap_Final` keeps its old value until it is next recomputed.
void StatusManager::Make_GoldPerTap_Ini() {
    GoldPerTap_Buff_ActualNumber = 0;
    GoldPerTap_Debuff_ActualNumber = 0;
    GoldPerTap_Buff_RateNuber = 0;
    GoldPerTap_Debuff_RateNuber = 0;
}

}  // namespace core
