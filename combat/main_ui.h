#pragma once

#include <array>
#include <string>

#include "combat/forward.h"

namespace combat {

/// The battle's display: both sides' hit points, the monster's attack bar, the potion and pet
/// buttons and the pop-ups of each hit. It also holds the labels that others fill.
class MainUI : public Behaviour {
public:
    static void describe(Description<MainUI> type);

    Ref<core::Parser> Parser;
    Ref<core::StatusManager> StatusManager;
    Ref<Enemy_New> Enemy;
    Ref<combat::GameManager> GameManager;
    Ref<combat_skills::WeaponManager> WeaponManager;
    Ref<combat_skills::SkillManager> SkillManager;
    Ref<core::VFX> Vfx;

    // The player.
    Ref<Label> HP_Label;
    Ref<Bar> ActivePC_HP_Bar, HABar_Late;
    Ref<Object> HPBar_Red;
    bool HP_LowStats = false;

    // The monster. `HP_3` trails its hit points, and `Enemy_HPBar_Value` flashes that trail.
    Ref<Bar> EnemyHPBar, HP_3, Enemy_HPBar_Value, Enemy_AttackBar;
    Ref<Label> EnenyCurHP_MaxHP, EnemyAttackName;
    Ref<Image> EnemyAtttack_Foreground;

    Ref<Label> Gold, Stage_Label;

    // The potion.
    Ref<Label> Potion_Label, Potion_CoolTime_Text;
    bool Potion_On = false;
    float Potion_CoolTimeLeft = 0;
    Ref<Object> Potion_BackGround, Potion_FX;

    // The pet, which strikes once a battle.
    Ref<Object> PetButton, Pet, Pet_text, Pet_BackGround, Pet_AttackFX;
    Ref<Sprite> PetButton_Image, Pet_Image;
    bool Pet_Use = false;

    // Pop-ups: each a hidden template with the label inside it.
    Ref<Object> Damage_UI, Counter_UI, Miss_UI, Damage_UI_Card;
    Ref<Label> DamageDisplay, CounterDisplay, Miss_Text, DamageDisplay_Card;
    Ref<Object> Damage_UI_Parent;
    std::array<Ref<Object>, 4> Damage_UI_Card_Parent;
    /// Marks a critical hit; its copy goes into the pop-up.
    Ref<Object> Critical_Mark;
    Ref<Object> TouchFX, Counter_Text;
    float TouchRandom = 0;

    Ref<Label> CenterMassage_Text;
    Ref<Object> CenterMassage_Text_Base, CenterMassage_Transform_Aim;

    // Filled by others.
    Ref<Label> MonsterName, MonsterCountInStage, WeaponName, BossLimitTime_Label, ClearTime;
    Ref<Label> Total_DPS, PC_DPS, Card_DPS, Stage_GetGold, Stage_GetIron, Stage_GetPrism;
    Ref<Object> IronSet, PrismSet;
    Ref<Image> BossType_ob;
    Ref<Label> BossEndName, BossType, BossEndComment, BossRevivalComment;
    Ref<Sprite> BossEnd_Image;
    Ref<Object> BossRevival;

    /// Builds the base figures and fills the player's hit points.
    void UI_Ini();
    void Potion();
    /// Takes the amount from the saved number of that name, if there is enough.
    bool Check_ResourceUse(const std::string& resource_name, int amount);
    void Pet_Button();
    void Send_CenterMassage(const std::string& term);

    void TouchHit();
    void Damage_UI_Start(int damage, bool critical);
    void Counter_UI_Start(int damage, bool critical);
    void Miss_UI_Start();
    /// The deck's cards are subjects 1 to 4.
    void Damage_UI_Start_Card(int subject, int damage);

    Routine Enemy_HPBar_ValueLate();
    Routine RageText_Wink();

private:
    void on_create() override;
    void on_start() override;
    void on_frame() override;

    Routine HP_Low();
    Routine blink(Ref<Object> target, float half_period);
    Routine refill_soon();
    Routine cool_potion_down();
    Routine pet_strike();

    void show_figures();
    void fill_attack_bar();
    void watch_low_hit_points();
    void pop_number(const Object& pop_up, Label& number, int damage, bool critical);

    /// The numbers that the labels show now, so that a quiet frame formats nothing.
    std::array<int, 2> player_shown_{-1, -1}, monster_shown_{-1, -1};
    int gold_shown_ = -1;
    int cool_down_shown_ = -1;
};

}  // namespace combat
