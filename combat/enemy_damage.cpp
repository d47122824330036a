// The player's weapon hit, and the intake of all damage.

#include "combat/effects.h"
#include "combat/enemy.h"
#include "combat/game_manager.h"
#include "combat/infinity_attack.h"
#include "combat/main_ui.h"
#include "combat/rules.h"
#include "combat_skills/skill_manager.h"
#include "combat_skills/weapon_icon.h"
#include "combat_skills/weapon_manager.h"
#include "core/parser.h"
#include "core/status_manager.h"
#include "core/tween.h"
#include "core/whole.h"

namespace combat {

// The hit is settled in order: triggers first, then the raw damage, then the draws for a miss and
// a critical. Damaged does all further scaling, so nothing here touches the monster's hit points.
void Enemy_New::ButtonOnDamage() {
    core::StatusManager& figures = *StatusManager;
    WeaponManager->CounterUI_Ready = true;
    SkillManager->Check_Trigger("WeaponAttack");
    if (InfinityAttack->OnInfiniteAttackTime) {
        InfinityAttack->Make_Coin_4();
        GameManager->GetGold(combo_gold(nearest_story_row(*Parser).index()));
    } else {
        figures.GoldPerTap_Buff_ActualNumber = 0;
    }

    // Taken in the wide type, so that the doubling below cannot overflow before it is saturated.
    // Defence above the attack makes this negative, and Damaged later lifts anything below 1 to 1.
    const core::Whole damage =
        core::Whole{figures.WeaponAttackPower_Final} - figures.EnemyDefence_Final;
    // The draw stops one short of its upper bound. With Require_Accuracy 100 and accuracy 80 it
    // runs from 1 to 99, and 81 to 99 miss; from accuracy 99 on nothing does.
    if (figures.Accuracy_Final < random().range(1, figures.Require_Accuracy)) {
        Damaged(by_player, 0, hit::miss);
    } else if (random().range(1, 100) <= Critical_Threshold) {
        SkillManager->Check_Trigger("PC_Critical");
        Damaged(by_player, core::saturated(damage * 2), hit::critical);
    } else {
        Damaged(by_player, core::saturated(damage), hit::normal);
    }

    // Only the taming throw lands with a spent weapon, the flask, which it may throw all the same.
    int& uses = WeaponManager->WeaponIcon.at(WeaponManager->CurrentWeaponIndex)->CurAmmo;
    // A miss costs a use as well.
    uses = std::max(uses - 1, 0);
    MainUI->TouchHit();
}

// Attack 50 against defence 20 gives 30, a critical makes it 60, and a counter weapon makes it 120
// here when there is no damage increase.
void Enemy_New::Damaged(int subject, int damage, std::string_view result) {
    if (!GameManager->is_running()) {
        return;
    }
    damage = scaled_by_per_mille(damage, StatusManager->DamageIncrease);
    // The weapon in hand counts, whoever strikes.
    if (WeaponManager->holds_counter()) {
        damage = core::saturated(core::Whole{damage} * 2);
    }
    // Comes before show_hit, which can still bring the damage down to 0 for a hit that is blocked.
    damage = std::max(damage, 1);

    // Between a death and the next monster, damage still enters the totals below but takes no hit
    // points and pays no tap gold, so one monster cannot die twice.
    if (Live) {
        damage = show_hit(subject, damage, result);
        lose_hit_points(damage);
        if (subject == by_player) {
            GameManager->GetGold(StatusManager->GoldPerTap_Final);
        }
    }
    // Everything not dealt by the player goes to the card total, by_skill included.
    core::add_to(subject == by_player ? GameManager->PC_DamageTotal : GameManager->Card_DamageTotal,
                 damage);
}

bool Enemy_New::is_countered_by(int weapon_row) const {
    const core::Row& weapon = Parser->Weapon_Base_List[weapon_row];
    const core::Row& monster = Parser->Character_Base_List[CharacterIndex.at(EnemyOrder)];
    // The row's address stands for the monster: when it differs from the one last asked about, all
    // the stored answers go.
    if (std::exchange(countered_for_, &monster) != &monster) {
        countered_.clear();
    }
    if (weapon_row >= std::ssize(countered_)) {
        // Asking for row 5 first makes six entries, all -1, and only entry 5 is then worked out.
        countered_.resize(weapon_row + 1, -1);
    }
    signed char& known = countered_[weapon_row];
    if (known < 0) {
        known = weapon.text("CounterType") == monster.text("CounterType") ? 1 : 0;
    }
    return known != 0;
}

int Enemy_New::show_hit(int subject, int damage, std::string_view result) {
    if (Enemy_3D.at(EnemyOrder)) {
        animate_model("TakeDamage");
        spawn(*Coin_Emit, *CoinEmit_Parent);
        return damage;
    }
    if (monsterstats == MonsterStats::Dead) {
        return damage;
    }

    Enemy_Image->set_position(Vec3{0});
    const std::string& skill = StatusManager->EnemySkill;
    if (subject == by_player ? skill == enemy_skill::no_weapon_damage || result == hit::miss
                             : skill == enemy_skill::no_card_damage) {
        MainUI->Miss_UI_Start();
        return 0;
    }
    if (subject == by_player) {
        if (WeaponManager->WeaponCounter) {
            MainUI->Counter_UI_Start(damage, result == hit::critical);
        } else {
            MainUI->Damage_UI_Start(damage, result == hit::critical);
        }
        Tween->MonstershakeTween(*Enemy_Image, *Enemy_Image, *Aim_1, *Aim_2, DamageTweenTime, 0);
    }
    return damage;
}

void Enemy_New::lose_hit_points(int damage) {
    MainUI->start("Enemy_HPBar_ValueLate");
    core::add_to(StatusManager->Enemy_Current_HP, -damage);
    if (StatusManager->Enemy_Current_HP < 1) {
        StatusManager->Enemy_Current_HP = 0;
        // Cleared before EnemyDead, which may bring on the next monster at once; clearing it
        // afterwards could switch off the newcomer.
        Live = false;
        EnemyDead();
    }
}

}  // namespace combat
