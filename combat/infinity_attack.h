#pragma once

#include <array>
#include <vector>

#include "combat/forward.h"
#include "platform/audio/sound.h"

namespace combat {

/// The combo bonus: a button that hops about for five seconds, whose taps are paid out as a burst
/// of critical hits and coins. It also holds the tap charge and a free-standing projectile.
class InfinityAttack : public Behaviour {
public:
    static void describe(Description<InfinityAttack> type);

    Ref<combat::MainUI> MainUI;
    Ref<Enemy_New> Enemy;
    Ref<combat::GameManager> GameManager;
    Ref<combat_skills::WeaponManager> WeaponManager;
    Ref<core::Tween> Tween;

    // The combo.

    Ref<Object> InfinityAttack_Button, IA_FX;
    int B_X_Low = 0, B_X_High = 0, B_Y_Low = 0, B_Y_High = 0;
    /// The button is up or the burst is running.
    bool InfinityAttack_Time = false;
    /// The burst is running.
    bool OnInfiniteAttackTime = false;
    int ComboCount = 0;
    int Loop_IAattack = 0;
    /// The damage of each hit of the burst, and the seconds between them.
    int IA_Score = 0;
    float Delay = 0;
    Ref<Label> InfinityAttack_Text, Combo_Text;

    Routine InfinityAttack_On(int wait_seconds);
    /// One tap on the combo button.
    void SkillAction();

    // Coins.

    Ref<Object> Coin_Ins, Coin_Parent;
    Ref<Object> Coin_1_Control_1, Coin_1_Control_2, Coin_1_Control_Node2;
    Ref<Object> Coin_2_Control_1, Coin_2_Control_2, Coin_2_Control_Node1, Coin_2_Control_Node2;
    Ref<Object> Coin_3_Control_1, Coin_3_Control_2, Coin_3_Control_Node1, Coin_3_Control_Node2;
    int X_Bound = 0, Y_Bound_Low = 0, Y_Bound_High = 0;
    /// Where the last coin was thrown to.
    int X = 0, Y = 0;
    Ref<AudioSource> CoinSource;
    platform::Sound Coin_Sound;

    /// Throws two coins.
    void Make_Coin_4();
    void Make_Coin();

    // The tap charge.

    Ref<Object> Charge_Text, IA_Panel, IA_center;
    Ref<Label> IA_Score_Label;
    Ref<Sprite> Stage_Sprite;
    std::array<Ref<Object>, 8> Rune;
    /// The charge is running.
    bool IA_IE = false;
    /// Frames for which the attack button was held, and the frames that light one rune.
    int TapCount = 0;
    int TapCount_Hat = 1;
    /// 1 once the charge's timer has been started.
    int IE = 0;
    float IA_Time = 0;
    Vec3 ScoreLabelSize{1}, T_Size{1};

    void Start_IA();
    /// One frame of the held attack button.
    void Infinity_Attack();

    // The projectile.

    std::vector<Ref<Object>> Skill_FX;
    int x1 = 0, x2 = 0;
    Ref<Object> SkillStartPosition, Bullet_Aim, Explosion, Explosion_Parent;

    void Skill_1_FX_SetActive();

private:
    void on_late_frame() override;

    Routine burst();
    Routine time_charge();
    Routine pop_score();
    void move_button();
    void show_charge(bool shown);
};

}  // namespace combat
