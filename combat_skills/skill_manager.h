#pragma once

#include <array>
#include <string>

#include "combat_skills/forward.h"
#include "core/items.h"
#include "platform/audio/sound.h"

namespace platform {
class Method;
}

namespace combat_skills {

/// The battle's skills. Seven slots hold those of the weapon, the pet and the deck; a slot fires
/// when its trigger is raised, its condition holds and its roll passes.
///
/// The skill table names each condition and result, and they are called by those names. A result
/// with "Trigger" in its name acts once; any other lasts until its namesake ending in "_Stop".
class SkillManager : public Behaviour {
public:
    static void describe(Description<SkillManager> type);

    static constexpr int weapon_slot = 0;
    static constexpr int pet_passive_slot = 1;
    static constexpr int pet_active_slot = 2;
    static constexpr int first_card_slot = 3;
    static constexpr int slot_count = first_card_slot + core::deck_size;

    template <class T>
    using PerSlot = std::array<T, slot_count>;
    template <class T>
    using PerCard = std::array<T, core::deck_size>;

    Ref<core::Parser> Parser;
    Ref<core::StatusManager> StatusManager;
    Ref<core::VFX> VFX_Global, VFX;
    Ref<combat::Enemy_New> Enemy;
    Ref<combat::MainUI> MainUI;
    Ref<combat::InfinityAttack> InfinityAttack;
    Ref<combat::GameManager> GameManager;
    Ref<combat_skills::CardManager> CardManager;
    Ref<combat_skills::WeaponManager> WeaponManager;

    // The slots. Thresholds and chances are per mille, and times are in seconds.

    PerSlot<std::string> SkillID;
    PerSlot<int> Skill_Index{};
    PerSlot<std::string> Trggier_Condition, Value_Condition;
    PerSlot<int> Value_Condition_Value{}, Condition_Probability{};
    PerSlot<std::string> Skill_Result;
    PerSlot<int> Skill_Result_Value{};
    /// A slot whose time is 0 is never counted down.
    PerSlot<float> Skill_Result_Time{}, Skill_Result_LeaveTime{};
    /// The candidates of the dispatch under way.
    PerSlot<bool> On_Skill{};
    PerSlot<bool> Skill_Active{};
    /// Already announced in this battle.
    PerSlot<bool> Check_Tesx_Desplay{};
    /// The cards that have just attacked.
    PerCard<bool> HeroAttackOn{};

    /// Fires the skills that wait for this trigger. Their effects are in place when it returns.
    void Check_Trigger(std::string_view trigger);
    /// Applies the passive skills whose conditions hold.
    void Check_Value();
    void Make_Skill_inCard_Info();
    void Make_Skill_inWeapon_Info();
    void Make_Skill_inPet_Info();

    // Conditions. Each leaves its verdict in `OK`.

    bool OK = false;

    /// A handler found by its name, kept for as long as the name stays. No handler has an empty
    /// name, so a new one stands for none.
    struct KnownHandler {
        std::string name;
        const platform::Method* method = nullptr;
    };

    /// False for a name that is no condition's.
    bool Check_Value_Condition(std::string_view condition, int threshold,
                               KnownHandler* memo = nullptr);
    void None_Value_Condition(int threshold);
    void PCHP_High_ValueCondition(int threshold);
    void PCHP_Low_ValueCondition(int threshold);
    void EnemyHP_High_ValueCondition(int threshold);
    void EnemyHP_Low_ValueCondition(int threshold);
    void InfinityAttack_ValueCondition();

    // Results. Those that raise one of the player's figures are a table, in `raised_figures.cpp`.

    /// The player has been saved from defeat in this battle.
    bool OnceUse = false;
    bool Evade_On = false;

    void DamageReduce_Time_Result(int per_mille);
    void DamageReduce_Time_Result_Stop();
    void DamageIncrease_Time_Result(int per_mille);
    void DamageIncrease_Time_Result_Stop();
    void Evade_Time_Result();
    void Evade_Time_Result_Stop();
    void PC_CurHP_Trigger_Result(int hit_points);
    void Live_Trigger_Result();
    void Damage_Trigger_Result(int damage);
    void DamagePercent_Trigger_Result(int per_mille);
    void Damage_Ignore_EnemyDefence_Trigger_Result();
    void CancelEnemyAttack_Trigger_Result();
    void Critical_Trigger_Result(int points);
    Routine Critical_Time_Result(int points);
    Routine Pet_Cancel_EnemyAttack();

    // The cards' attacks, by deck position.

    PerCard<int> SkillPower{};

    void Attack(int position);
    /// One hit of the card's base attack, which raises no trigger.
    void Heal(int position);
    /// The card's base attack, spread over four hits.
    Routine Dot(int position);
    /// Four hits of the card's `SkillPower`.
    Routine Dot(int position, int, int);

    // Icons and the banner.

    /// The scene places those of the weapon and the pet; the deck's cards bring their own.
    PerSlot<Ref<Object>> BuffSkillIcon;
    std::array<Ref<Image>, first_card_slot> BuffSkillIconImage;
    PerCard<Ref<Image>> CardSkillImage;
    Ref<Object> SkillCharacter_Target, SkillCharacter_Aim, SkillCharacter_Base;
    Ref<Image> SkillCharacter_Image, SkillBanner_Icon;
    Ref<Label> SkillName, SkillDescription;
    platform::Sound SkillBanner_Sound;

    /// Slides the banner in and out with the slot's skill.
    Routine Active_SkillCharacter(int slot);
    /// Shows the slot's icon with a pop.
    Routine Trigger_HeroSkillIcon_On(int slot);
    void Make_UI_CardSkill();

private:
    static void describe_raised_figures(Description<SkillManager> type);

    void on_create() override;
    void on_start() override;
    void on_frame() override;
    void on_destroy() override;

    void fill_slot(int slot, const std::string& skill_id, int level);
    bool waits_for(int slot, std::string_view trigger);
    void fire(int slot);
    void count_down(int slot);
    void stop_result(int slot);
    void call_if_known(std::string_view name, int value = 0, KnownHandler* memo = nullptr);
    void show_icon(int slot);
    void announce_once(int slot);

    // A row of the table of raised figures has these three results.
    template <int Row>
    void raise_for_one_action(int rate);
    template <int Row>
    void raise_until_stopped(int rate);
    template <int Row>
    void stop_raising();
    void stop_raising_all();

    void set_critical_buff(int points);
    void strike_with_card(int position, int damage);
    Routine strike_four_times(int position, int damage);

    // Each slot's condition and result are asked for in every frame.
    PerSlot<KnownHandler> condition_handlers_, result_handlers_;
};

}  // namespace combat_skills
