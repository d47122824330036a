/*
 * Fills the base figures from the save and the tables. The weapon and each card of the deck are
 * looked up first, the cards' shares are summed, and the player's own share is then added to give
 * the bases that the finals start from. The lookups for one weapon, card or pet write to the same
 * fields that `Make_Base` uses, so a lookup for display replaces what was there. The enemy part
 * stores both the boss and the ordinary monster of the chosen stage, and leaves the choice between
 * them to a later call.
 */
#include "core/cards.h"
#include "core/game_mode.h"
#include "core/keys.h"
#include "core/parser.h"
#include "core/pets.h"
#include "core/status_manager.h"
#include "core/whole.h"

namespace core {
namespace {

constexpr float per_cent = 100;
constexpr float milliseconds_per_second = 1000;
/// A weapon deals this many times its level's attack power in a second.
constexpr float attack_powers_per_second = 5;

float share(int in_per_cent) {
    return static_cast<float>(in_per_cent) / per_cent;
}

}  // namespace

// The weapon and the cards must come before the sums: accuracy needs the weapon's share, and all
// five bases need the card totals.
void StatusManager::Make_Base() {
    Make_WeaponEquip_Info();
    Make_Card_Equip_Info();
    Make_MaxHP_Base();
    Make_Accrucy_Base();
    Make_PotionHeal_Base();
    Make_GoldPerTap_Base();
    Make_Luck_Base();
    Make_Enemy_BaseStatus();
}

void StatusManager::Make_MaxHP_Base() {
    MaxHP_Ini = own_hit_points;
    MaxHP_Base = saturated(Whole{MaxHP_Card_Sum} + MaxHP_Ini);
}

void StatusManager::Make_Accrucy_Base() {
    Accuracy_Base = saturated(Whole{Accuracy_Card_Sum} + Accuracy_Weapon_Base);
}

void StatusManager::Make_PotionHeal_Base() {
    PotionHeal_Ini = own_potion_heal;
    PotionHeal_Base = saturated(Whole{PotionHeal_Card_Sum} + PotionHeal_Ini);
}

void StatusManager::Make_GoldPerTap_Base() {
    // Unlike the other own shares, `GoldPerTap_Ini` is not reset here, so a value set elsewhere
    // carries through.
    GoldPerTap_Base = saturated(Whole{GoldPerTap_Card_Sum} + GoldPerTap_Ini);
}

void StatusManager::Make_Luck_Base() {
    Luck_Ini = own_luck;
    Luck_Base = saturated(Whole{Luck_Card_Sum} + Luck_Ini);
}

std::string StatusManager::equipped_weapon() const {
    // The fallback covers a save without an equipped weapon, so callers get an ID to look up
    // either way.
    return save().get_or(keys::Weapon_Equip, "Weapon_3");
}

void StatusManager::Make_WeaponEquip_Info() {
    Make_Weapon_Info(equipped_weapon());
}

void StatusManager::Make_Weapon_Info(const std::string& WeaponID) {
    Weapon_Level = save().get(keys::level(WeaponID));
    const Row& weapon = Parser->weapon(WeaponID);
    AniSpeed = weapon.number("AniSpeed");
    WeaponSpeed_Factor = weapon.number("AttackSpeed_Factor");
    const Row& step = Parser->smelting(WeaponID);
    Smelting_Factor = step.number("AttackSpeed");
    // An animation of 500 ms at a speed factor of 100 per cent takes 0.5 seconds.
    const float attack_seconds =
        static_cast<float>(AniSpeed) / milliseconds_per_second / share(WeaponSpeed_Factor);
    // The upgrade shortens the attack: at 200 per cent, 0.5 seconds become 0.25, which makes 4
    // attacks a second.
    WeaponSpeed_Base = 1 / (attack_seconds / share(Smelting_Factor));

    // A quick weapon hits softly, but the speed that upgrades add costs nothing.
    WeaponAttackPower_LevelBase =
        Parser->Weapon_Table_Base[saturated(Whole{Weapon_Level} - 1)].number("AttackPower");
    WeaponAttack_Factor = step.number("WeaponAttackPower");
    // Uses the attack time before the upgrade's speed. With an attack power of 100, a factor of
    // 150 per cent and 0.5 seconds, a hit is worth 100 * 1.5 * 5 * 0.5 = 375.
    WeaponAttack_Base =
        truncated(static_cast<float>(WeaponAttackPower_LevelBase) * share(WeaponAttack_Factor) *
                  attack_powers_per_second * attack_seconds);
    Accuracy_Weapon_Base = weapon.number("Accuracy");
}

void StatusManager::Make_Card_Info(const std::string& CharacterID) {
    const Row& card = Parser->character(CharacterID);
    const int level = save().get(keys::level(CharacterID));
    const Whole upgrade = Parser->smelting(CharacterID).number("CardStatus");
    // Multiplies everything before the one division, so only the end result is truncated. A status
    // of 120, a figure of 50 and 3 times give 18000 / 100 = 180.
    const auto upgraded = [&](std::string_view figure, int times = 1) {
        return truncated((upgrade * figure_at_level(card, figure, level) * times).single() /
                         per_cent);
    };

    MaxHP_Card_One = upgraded("HP");
    PotionHeal_Card_One = upgraded("Heal");
    const int cool_time = card.number("CoolTime");
    // One strike carries the damage of its whole cool time; the division further down turns it
    // back into a figure a second, such as 180 / 3 = 60.
    AttackPower_Card_One = upgraded("AttackPower", cool_time);
    AttackCoolTime_One = cool_time;
    // Checked here because the cool time is the divisor of the next step.
    if (cool_time == 0) {
        card.refuse("CoolTime", "is 0, expected at least 1");
    }
    Card_DPS_One = saturated(Whole{AttackPower_Card_One} / cool_time);
    Accuracy_Card_One = upgraded("Accuracy");
    // Gold and luck take no upgrade percentage, and luck does not grow with the level either.
    GoldPerTap_Card_One = figure_at_level(card, "Gold", level);
    Luck_Card_One = card.number("Luck");
}

void StatusManager::Make_Card_Equip_Info() {
    // Holds references into the store, so the list is built once and `one` shows the figures of
    // whichever card was looked up last.
    struct SummedFigure {
        const int& one;
        PerCard& by_position;
        int& sum;
    };
    const SummedFigure figures[] = {
        {MaxHP_Card_One, MaxHP_Card, MaxHP_Card_Sum},
        {Card_DPS_One, Card_DPS, Card_DPS_Sum},
        {PotionHeal_Card_One, PotionHeal_Card, PotionHeal_Card_Sum},
        {Accuracy_Card_One, Accuracy_Card, Accuracy_Card_Sum},
        {Luck_Card_One, Luck_Card, Luck_Card_Sum},
        {GoldPerTap_Card_One, GoldPerTap_Card, GoldPerTap_Card_Sum},
    };
    // Without this reset, a second call would add the deck on top of the old totals.
    for (const SummedFigure& figure : figures) {
        figure.sum = 0;
    }
    for (int position = 0; position < deck_size; ++position) {
        const std::string card = save().get(keys::deck(position));
        if (card == none) {
            continue;
        }
        Make_Card_Info(card);
        // Attack power and cool time are kept by position only, as each card strikes for itself;
        // they have no total.
        AttackPower_Card[position] = AttackPower_Card_One;
        Card_Attack_CoolTime[position] = AttackCoolTime_One;
        for (const SummedFigure& figure : figures) {
            figure.by_position[position] = figure.one;
            add_to(figure.sum, figure.one);
        }
    }
}

void StatusManager::Make_Enemy_BaseStatus() {
    const std::optional<GameMode> mode = named_mode(save());
    if (!mode) {
        return;
    }
    // The lobby saves an index beyond the story while its "next chapter" icon is selected.
    const int index = map_row_index(save(), *mode);
    const Table& map = map_table(*Parser, *mode);
    if (!map.has_row(index)) {
        return;
    }
    EnemySkill = map[index].text("Skill");
    EnemySkillValue = map[index].number("SkillValue");

    // The same index serves both tables, but only the map's row was checked, so the status table
    // needs a row for each row of the map.
    const Row& status = monster_status_table(*Parser, *mode)[index];
    Enemy_Boss_HP = status.number("BossHP");
    Enemy_Boss_AP_Min = status.number("BossAP_Min");
    Enemy_Boss_AP_Max = status.number("BossAP_Max");
    Enemy_Boss_DP = status.number("BossDP");
    Enemy_Boss_CoolTime = status.number("BossCoolTime");
    Enemy_TreshMonster_HP = status.number("TreshHP");
    Enemy_TreshMonster_AP_Min = status.number("TreshAP_Min");
    Enemy_TreshMonster_AP_Max = status.number("TreshAP_Max");
    Enemy_TreshMonster_DP = status.number("TreshDP");
    Enemy_TreshMonster_CoolTime = status.number("TreshCoolTime");
    Require_Accuracy = status.number("RequireAccuracy");
}

void StatusManager::Pet_Info(const std::string& PetID) {
    // The raw saved affinity, without the head start that the level below takes into account.
    Pet_Affinity = save().get(keys::owned(PetID));
    PetLevel = pet_level(*Parser, PetID);
    Pet_Damage = pet_damage(*Parser, PetID);
}

}  // namespace core
