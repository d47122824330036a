/*
 * Keeps the skills of the cards, the weapon and the pet in numbered slots and fires them when
 * their conditions hold. The skill table names the conditions and results, and call_if_known turns
 * those names into calls of declared methods. Events enter through Check_Trigger, while on_frame
 * fires the passive skills, counts down the timed ones and stops those that run out. A card's
 * Attack runs the triggers first and strikes afterwards. CardManager must have set its deck before
 * on_start fills the slots.
 */
#include "combat_skills/skill_manager.h"

#include "combat/enemy.h"
#include "combat/game_manager.h"
#include "combat/infinity_attack.h"
#include "combat/main_ui.h"
#include "combat/rules.h"
#include "combat_skills/card_manager.h"
#include "combat_skills/character_icon.h"
#include "combat_skills/weapon_manager.h"
#include "core/keys.h"
#include "core/parser.h"
#include "core/skills.h"
#include "core/status_manager.h"
#include "core/vfx.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"

namespace combat_skills {

using combat::share;

namespace {

// The trigger word of skills that wait for no event. Check_Value tests for it every frame.
constexpr std::string_view passive = "None";
constexpr std::string_view card_attack = "TheHeroAttack";
constexpr int per_mille = 1000;
/// The table gives times in hundredths of a second, and only whole seconds count.
constexpr int hundredths = 100;

// The name alone decides: "PC_Attack_Trigger_Result" acts once, "PC_Attack_Time_Result" does not.
// A result that acts once is announced on firing and has no stop called.
bool acts_once(const std::string& result) {
    return result.find("Trigger") != std::string::npos;
}

}  // namespace

void SkillManager::describe(Description<SkillManager> type) {
    DECLARE(type, Parser, StatusManager, VFX_Global, VFX, Enemy, MainUI, InfinityAttack,
            GameManager, CardManager, WeaponManager);

    DECLARE(type, SkillID, Skill_Index, Trggier_Condition, Value_Condition, Value_Condition_Value,
            Condition_Probability, Skill_Result, Skill_Result_Value, Skill_Result_Time,
            Skill_Result_LeaveTime, On_Skill, Skill_Active, Check_Tesx_Desplay, HeroAttackOn);
    DECLARE(type, Check_Trigger, Check_Value, Make_Skill_inCard_Info, Make_Skill_inWeapon_Info,
            Make_Skill_inPet_Info);

    // These names and those of the results are looked up from the table's text. A handler missing
    // here is passed over silently by call_if_known.
    DECLARE(type, OK, None_Value_Condition, PCHP_High_ValueCondition, PCHP_Low_ValueCondition,
            EnemyHP_High_ValueCondition, EnemyHP_Low_ValueCondition, InfinityAttack_ValueCondition);

    describe_raised_figures(type);
    DECLARE(type, OnceUse, Evade_On, DamageReduce_Time_Result, DamageReduce_Time_Result_Stop,
            DamageIncrease_Time_Result, DamageIncrease_Time_Result_Stop, Evade_Time_Result,
            Evade_Time_Result_Stop, PC_CurHP_Trigger_Result, Live_Trigger_Result,
            Damage_Trigger_Result, DamagePercent_Trigger_Result,
            Damage_Ignore_EnemyDefence_Trigger_Result, CancelEnemyAttack_Trigger_Result,
            Critical_Trigger_Result, Critical_Time_Result, Pet_Cancel_EnemyAttack);

    DECLARE(type, SkillPower, Attack, Heal);
    // Dot is overloaded, so the cast picks the form that takes only a position.
    declare(type, "Dot", static_cast<Routine (SkillManager::*)(int)>(&SkillManager::Dot));

    DECLARE(type, BuffSkillIcon, BuffSkillIconImage, CardSkillImage, SkillCharacter_Target,
            SkillCharacter_Aim, SkillCharacter_Base, SkillCharacter_Image, SkillBanner_Icon,
            SkillName, SkillDescription, SkillBanner_Sound);
    DECLARE(type, Active_SkillCharacter, Trigger_HeroSkillIcon_On, Make_UI_CardSkill);
}

void SkillManager::on_create() {
    Parser = find<core::Parser>("Parser");
    StatusManager = find<core::StatusManager>("StatusManager");
    VFX_Global = find<core::VFX>("VFX");
}

void SkillManager::on_start() {
    Make_Skill_inCard_Info();
    Make_Skill_inWeapon_Info();
    Make_Skill_inPet_Info();
    Make_UI_CardSkill();
}

void SkillManager::on_frame() {
    // Time runs down before the passive skills are checked, so an expired result is stopped first
    // and can be raised again in the same frame. The icons come last and show the outcome.
    for (int slot = 0; slot < slot_count; ++slot) {
        count_down(slot);
    }
    Check_Value();
    for (int slot = 0; slot < slot_count; ++slot) {
        show_icon(slot);
    }
}

// The figures outlive the battle, and what its skills did to them must not.
void SkillManager::on_destroy() {
    // The calls after stop_raising_all cover the effects that the table of raised figures does not
    // hold.
    if (StatusManager) {
        stop_raising_all();
        DamageReduce_Time_Result_Stop();
        DamageIncrease_Time_Result_Stop();
        set_critical_buff(0);
    }
}

// Filling the slots.

void SkillManager::fill_slot(int slot, const std::string& skill_id, int level) {
    SkillID[slot] = skill_id;
    // Only the weapon's and the pet's slots get their picture here. The cards' pictures are set by
    // CardManager and Make_UI_CardSkill.
    if (slot < first_card_slot) {
        BuffSkillIconImage[slot]->try_set_picture(core::skill_picture(skill_id));
    }
    const core::Row& skill = Parser->skill(skill_id);
    Skill_Index[slot] = skill.index();
    Trggier_Condition[slot] = skill.text("Trigger_Condition");
    Value_Condition[slot] = skill.text("Value_Condition");
    Value_Condition_Value[slot] = skill.number("Value_Condition_Value");
    Condition_Probability[slot] = skill.number("Condition_Probability");
    Skill_Result[slot] = skill.text("Result");
    Skill_Result_Value[slot] = core::skill_value(skill, level);
    // Whole-number division: 550 gives 5 seconds, and anything below 100 gives 0, which count_down
    // treats as untimed.
    const int whole_seconds = skill.number("Skill_Result_Time") / hundredths;
    Skill_Result_Time[slot] = static_cast<float>(whole_seconds);
    On_Skill[slot] = false;
}

void SkillManager::Make_Skill_inCard_Info() {
    for (int position = 0; position < core::deck_size; ++position) {
        const std::string card = save().get(core::keys::deck(position));
        if (card == core::none || CardManager->Skill_ID[position] == core::none) {
            continue;
        }
        const int slot = first_card_slot + position;
        // The icon belongs to the card that CardManager spawned, and show_icon switches it on and
        // off.
        BuffSkillIcon[slot] = CardManager->CharacterIconInDec[position]->Skill_Ob;
        fill_slot(slot, Parser->character(card).text("BaseSkill"),
                  save().get(core::keys::skill_level(card)));
    }
}

void SkillManager::Make_Skill_inWeapon_Info() {
    // Comes before the slot is overwritten, because the stop method's name is built from the old
    // result. If that result is empty, the name is just "_Stop", which is not declared, and
    // nothing happens.
    stop_result(weapon_slot);
    const core::Row& weapon = WeaponManager->current_weapon();
    const std::string& skill_id = weapon.text("Skill_ID");
    if (skill_id != core::none) {
        fill_slot(weapon_slot, skill_id, save().get(core::keys::smelting(weapon.text("WeaponID"))));
        return;
    }
    // A weapon without a skill must not keep the last one's. The emptied trigger no longer equals
    // "None", so Check_Value passes the slot by, and the emptied result makes show_icon skip it.
    Skill_Index[weapon_slot] = -1;
    Trggier_Condition[weapon_slot].clear();
    Value_Condition[weapon_slot].clear();
    Skill_Result[weapon_slot].clear();
    Skill_Result_Value[weapon_slot] = 0;
    On_Skill[weapon_slot] = false;
}

void SkillManager::Make_Skill_inPet_Info() {
    const std::string pet_id = save().get(core::keys::Pet_Equip);
    if (pet_id == core::none) {
        return;
    }
    const core::Row& pet = Parser->pet(pet_id);
    const int level = save().get(core::keys::smelting(pet_id));
    fill_slot(pet_passive_slot, pet.text("PassiveSkill"), level);
    fill_slot(pet_active_slot, pet.text("ActiveSkill"), level);
}

// Firing them.

void SkillManager::Check_Trigger(std::string_view trigger) {
    // All slots are judged before any fires, so a result that changes hit points cannot sway
    // another slot's condition within the same trigger.
    for (int slot = 0; slot < slot_count; ++slot) {
        On_Skill[slot] = waits_for(slot, trigger);
        // Of the cards, only one that has attacked may answer a card's attack.
        if (On_Skill[slot] && slot >= first_card_slot && trigger == card_attack) {
            // The flag is used up even if the draw below fails, so one attack gives its card's
            // skill one chance.
            On_Skill[slot] = std::exchange(HeroAttackOn[slot - first_card_slot], false);
        }
    }
    for (int slot = 0; slot < slot_count; ++slot) {
        // The draw starts at 1, so a probability of 0 never passes and 1000 always does, while 250
        // passes about one time in four.
        if (On_Skill[slot] && Condition_Probability[slot] >= random().range(1, per_mille)) {
            fire(slot);
            if (acts_once(Skill_Result[slot])) {
                announce_once(slot);
            }
        }
    }
}

// Fires without a draw on every frame in which the condition holds. Each firing renews the time
// left, so a 5-second effect lasts about 5 seconds beyond the moment its condition fails.
void SkillManager::Check_Value() {
    for (int slot = 0; slot < slot_count; ++slot) {
        On_Skill[slot] = waits_for(slot, passive);
    }
    for (int slot = 0; slot < slot_count; ++slot) {
        if (On_Skill[slot]) {
            fire(slot);
        }
    }
}

bool SkillManager::waits_for(int slot, std::string_view trigger) {
    // The trigger is compared first, so the condition's handler is called only for slots that wait
    // for this trigger.
    return Trggier_Condition[slot] == trigger &&
           Check_Value_Condition(Value_Condition[slot], Value_Condition_Value[slot],
                                 &condition_handlers_[slot]);
}

void SkillManager::fire(int slot) {
    Skill_Active[slot] = true;
    // The time is reset, not added to: firing a 5-second result with 2 seconds left gives 5, not
    // 7.
    Skill_Result_LeaveTime[slot] = Skill_Result_Time[slot];
    call_if_known(Skill_Result[slot], Skill_Result_Value[slot], &result_handlers_[slot]);
}

void SkillManager::count_down(int slot) {
    if (Skill_Result_Time[slot] <= 0) {
        return;
    }
    Skill_Result_LeaveTime[slot] -= frame_time();
    // Skill_Active makes the stop run once per expiry, although the time goes on falling below 0
    // in later frames.
    if (Skill_Result_LeaveTime[slot] < 0 && Skill_Active[slot]) {
        Skill_Active[slot] = false;
        Skill_Result_LeaveTime[slot] = 0;
        stop_result(slot);
    }
}

void SkillManager::stop_result(int slot) {
    if (!acts_once(Skill_Result[slot])) {
        // "Evade_Time_Result" leads to "Evade_Time_Result_Stop", for example.
        call_if_known(Skill_Result[slot] + "_Stop");
    }
}

void SkillManager::call_if_known(std::string_view name, int value, KnownHandler* memo) {
    // The memo keeps the method found for a slot and searches again only when the name changes. A
    // failed search is remembered too, so an unknown name costs one lookup and not one per frame.
    if (memo != nullptr && memo->name != name) {
        *memo = {std::string{name}, type().find_method(name)};
    }
    if (const platform::Method* method = memo ? memo->method : type().find_method(name)) {
        method->call(*this, value);
    }
}

// Conditions.

bool SkillManager::Check_Value_Condition(std::string_view condition, int threshold,
                                         KnownHandler* memo) {
    // The handlers answer through OK. Clearing it first makes a condition with an unknown name
    // fail instead of repeating the previous answer.
    OK = false;
    call_if_known(condition, threshold, memo);
    return OK;
}

void SkillManager::None_Value_Condition(int) {
    OK = true;
}

void SkillManager::PCHP_High_ValueCondition(int threshold) {
    // The threshold is in per mille of full hit points, so 500 asks for at least half. The low
    // condition includes its limit as well, so at exactly half both hold.
    OK = share(threshold, per_mille) <= share(StatusManager->CurHP, StatusManager->MaxHP_Final);
}

void SkillManager::PCHP_Low_ValueCondition(int threshold) {
    OK = share(threshold, per_mille) >= share(StatusManager->CurHP, StatusManager->MaxHP_Final);
}

void SkillManager::EnemyHP_High_ValueCondition(int threshold) {
    OK = share(threshold, per_mille) <=
         share(StatusManager->Enemy_Current_HP, StatusManager->EnemyMaxHP_Final);
}

void SkillManager::EnemyHP_Low_ValueCondition(int threshold) {
    OK = share(threshold, per_mille) >=
         share(StatusManager->Enemy_Current_HP, StatusManager->EnemyMaxHP_Final);
}

void SkillManager::InfinityAttack_ValueCondition() {
    OK = InfinityAttack->IA_IE;
}

// The cards' attacks.

void SkillManager::Attack(int position) {
    // Raised before the triggers run, because Check_Trigger lets only a card with this flag
    // answer. The attack power is read after them, so a skill that raises it for one action
    // already counts for this blow.
    HeroAttackOn.at(position) = true;
    Check_Trigger(card_attack);
    strike_with_card(position, StatusManager->Card_AttackPower_Final[position]);
}

// Uses AttackPower_Card instead of the final figure and runs no triggers, so no skill answers this
// strike.
void SkillManager::Heal(int position) {
    strike_with_card(position, StatusManager->AttackPower_Card.at(position));
}

Routine SkillManager::Dot(int position) {
    // Each hit carries a quarter without its fraction: a power of 103 gives four hits of 25, 100
    // in all.
    return strike_four_times(position, StatusManager->AttackPower_Card.at(position) / 4);
}

Routine SkillManager::Dot(int position, int, int) {
    // SkillPower is dealt in full on each of the four hits, not divided among them.
    return strike_four_times(position, SkillPower.at(position));
}

Routine SkillManager::strike_four_times(int position, int damage) {
    // The hits fall at 0, 0.5, 1 and 1.5 seconds. The damage is fixed at the call, so later
    // changes to the figures do not reach the remaining hits.
    for (int hit = 0; hit < 4; ++hit) {
        strike_with_card(position, damage);
        co_await seconds(0.5f);
    }
}

void SkillManager::strike_with_card(int position, int damage) {
    // Cards count from 0 here but from 1 for the enemy, so position 0 is passed as 1.
    Enemy->Damaged(position + 1, damage, combat::hit::normal);
}

}  // namespace combat_skills
