#pragma once

#include <array>
#include <string>

#include "core/items.h"
#include "core/vocabulary.h"

namespace core {

class Parser;

/// The one store of combat figures, on the persistent object "StatusManager".
///
/// A final figure is (base + flat buff - flat debuff) x (1000 + buff rate - debuff rate) / 1000,
/// and is recomputed every frame. "ActualNumber" is a flat change and "RateNuber" a rate in per
/// mille. "_Card_One" is the card that `Make_Card_Info` last looked at, "_Card" the deck by
/// position and "_Ini" the player's own share.
class StatusManager : public Behaviour {
public:
    static void describe(Description<StatusManager> type);

    using PerCard = std::array<int, deck_size>;

    static constexpr int own_hit_points = 256;
    static constexpr int own_potion_heal = 256;
    static constexpr int own_luck = 100;

    Ref<core::Parser> Parser;

    // Weapon speed.
    int Weapon_Level = 0;
    int AniSpeed = 0;
    int WeaponSpeed_Factor = 0;
    int Smelting_Factor = 0;
    float WeaponSpeed_Base = 0;  // attacks a second
    int WeaponSpeed_Buff_RateNuber = 0;
    int WeaponSpeed_Debuff_RateNuber = 0;
    float WeaponSpeed_Final = 0;  // seconds an attack

    // Weapon attack.
    int WeaponAttackPower_LevelBase = 0;
    int WeaponAttack_Factor = 0;
    int WeaponAttack_Base = 0;
    int WeaponAttackPower_Buff_ActualNumber = 0;
    int WeaponAttackPower_Debuff_ActualNumber = 0;
    int WeaponAttackPower_Buff_RateNuber = 0;
    int WeaponAttackPower_Debuff_RateNuber = 0;
    int WeaponAttackPower_Final = 0;
    int Accuracy_Weapon_Base = 0;

    // Hit points.
    int MaxHP_Ini = own_hit_points;
    int MaxHP_Card_One = 0;
    PerCard MaxHP_Card{};
    int MaxHP_Card_Sum = 0;
    int MaxHP_Base = 0;
    int MaxHP_Buff_ActualNumber = 0;
    int MaxHP_Debuff_ActualNumber = 0;
    int MaxHP_Buff_RateNuber = 0;
    int MaxHP_Debuff_RateNuber = 0;
    int MaxHP_Final = 0;
    int CurHP = 0;

    // Card attack. The four cards share one set of buffs.
    int AttackPower_Card_One = 0;
    int AttackCoolTime_One = 0;
    PerCard AttackPower_Card{};
    int Card_DPS_One = 0;
    PerCard Card_DPS{};
    int Card_DPS_Sum = 0;
    int Card_AttackPower_Buff_ActualNumber = 0;
    int Card_AttackPower_Debuff_ActualNumber = 0;
    int Card_AttackPower_Buff_RateNuber = 0;
    int Card_AttackPower_Debuff_RateNuber = 0;
    PerCard Card_AttackPower_Final{};
    PerCard Card_Attack_CoolTime{};

    // Accuracy.
    int Accuracy_Card_One = 0;
    PerCard Accuracy_Card{};
    int Accuracy_Card_Sum = 0;
    int Accuracy_Base = 0;
    int Accuracy_Buff_ActualNumber = 0;
    int Accuracy_Debuff_ActualNumber = 0;
    int Accuracy_Buff_RateNuber = 0;
    int Accuracy_Debuff_RateNuber = 0;
    int Accuracy_Final = 0;

    // Potion heal.
    int PotionHeal_Ini = own_potion_heal;
    int PotionHeal_Card_One = 0;
    PerCard PotionHeal_Card{};
    int PotionHeal_Card_Sum = 0;
    int PotionHeal_Base = 0;
    int PotionHeal_Buff_ActualNumber = 0;
    int PotionHeal_Debuff_ActualNumber = 0;
    int PotionHeal_Buff_RateNuber = 0;
    int PotionHeal_Debuff_RateNuber = 0;
    int PotionHeal_Final = 0;

    // Gold per tap.
    int GoldPerTap_Ini = 0;
    int GoldPerTap_Card_One = 0;
    PerCard GoldPerTap_Card{};
    int GoldPerTap_Card_Sum = 0;
    int GoldPerTap_Base = 0;
    int GoldPerTap_Buff_ActualNumber = 0;
    int GoldPerTap_Debuff_ActualNumber = 0;
    int GoldPerTap_Buff_RateNuber = 0;
    int GoldPerTap_Debuff_RateNuber = 0;
    int GoldPerTap_Final = 0;

    // Luck.
    int Luck_Ini = own_luck;
    int Luck_Card_One = 0;
    PerCard Luck_Card{};
    int Luck_Card_Sum = 0;
    int Luck_Base = 0;
    int Luck_Buff_ActualNumber = 0;
    int Luck_Debuff_ActualNumber = 0;
    int Luck_Buff_RateNuber = 0;
    int Luck_Debuff_RateNuber = 0;
    int Luck_Final = 0;

    // Critical hits, and per-mille changes to the damage taken and dealt.
    int Critical_Weapon = 0;
    int Critical_Weapon_Level = 0;
    int Critical_Buff_ActualNumber = 0;
    int Critical_Debuff_ActualNumber = 0;
    int Critical_Final = 0;
    int DamageReduce = 0;
    int DamageIncrease = 0;

    // The current enemy's hit points, skill and attack.
    int EnemyMaxHP_Base = 0;
    std::string EnemySkill;
    int EnemySkillValue = 0;
    int EnemyMaxHP_Base_Buff_ActualNumber = 0;
    int EnemyMaxHP_Base_Debuff_ActualNumber = 0;
    int EnemyMaxHP_Base_Buff_RateNuber = 0;
    int EnemyMaxHP_Base_Debuff_RateNuber = 0;
    int EnemyMaxHP_Final = 0;
    int Enemy_AttackPower_Min = 0;
    int Enemy_AttackPower_Max = 0;
    int Enemy_AttackPower_Buff_ActualNumber = 0;
    int Enemy_AttackPower_Debuff_ActualNumber = 0;
    int Enemy_AttackPower_Buff_RateNuber = 0;
    int Enemy_AttackPower_Debuff_RateNuber = 0;
    int Enemy_AttackPower_Min_Final = 0;
    int Enemy_AttackPower_Max_Final = 0;

    // The stage's boss and its ordinary monsters.
    int Enemy_Boss_HP = 0;
    int Enemy_Boss_DP = 0;
    int Enemy_Boss_AP_Min = 0;
    int Enemy_Boss_AP_Max = 0;
    int Enemy_Boss_CoolTime = 0;
    int Enemy_TreshMonster_HP = 0;
    int Enemy_TreshMonster_DP = 0;
    int Enemy_TreshMonster_AP_Min = 0;
    int Enemy_TreshMonster_AP_Max = 0;
    int Enemy_TreshMonster_CoolTime = 0;

    // The current enemy's defence and state.
    int EnemyDefence_Base = 0;
    int EnemyDefence_Base_Buff_ActualNumber = 0;
    int EnemyDefence_Base_Debuff_ActualNumber = 0;
    int EnemyDefence_Base_Buff_RateNuber = 0;
    int EnemyDefence_Base_Debuff_RateNuber = 0;
    int EnemyDefence_Final = 0;
    int Enemy_Current_HP = 0;
    int Enemy_CoolTime = 0;
    int Require_Accuracy = 0;

    // The pet that `Pet_Info` last looked at.
    int PetLevel = 0;
    int Pet_Affinity = 0;
    int Pet_Damage = 0;

    /// Readies the figures for a battle, at full hit points.
    void Set_Ini();
    /// All the player's finals but the critical one.
    void Make_Final();
    void Make_WeaponSpeed_Final();
    void Make_WeaponAttackPower_Final();
    void Make_MaxHP_Final();
    void Make_Card_AttackPower_Final();
    void Make_Accuracy_Final();
    void Make_PotionHeal_Final();
    void Make_Luck_Final();
    void Make_GoldPerTap_Final();
    void Make_Critical_Final();
    void Make_Enemy_FinalStatus();

    // Give the current enemy the base figures of the stage's boss or of its ordinary monsters.
    void Set_BossToEnemy();
    void Set_TreshToEnemy();

    // The base figures, from the save and the tables. Screens use these as calculators, and the
    // results stay in the store until the next `Make_Base`.

    /// The equipped weapon, the deck, the player and the chosen stage.
    void Make_Base();
    void Make_WeaponEquip_Info();
    void Make_Weapon_Info(const std::string& WeaponID);
    void Make_Card_Equip_Info();
    void Make_Card_Info(const std::string& CharacterID);
    /// Changes nothing when the save names no mode, or no row of the mode's map.
    void Make_Enemy_BaseStatus();
    void Pet_Info(const std::string& PetID);
    void Make_MaxHP_Base();
    void Make_Accrucy_Base();
    void Make_PotionHeal_Base();
    void Make_GoldPerTap_Base();
    void Make_Luck_Base();
    /// Clears the buffs and debuffs of gold per tap.
    void Make_GoldPerTap_Ini();

private:
    void on_create() override;
    void on_frame() override;

    std::string equipped_weapon() const;
};

}  // namespace core
