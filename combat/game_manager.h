#pragma once

#include <string>

#include "combat/forward.h"
#include "platform/audio/sound.h"
#include "platform/storage/date_time.h"

namespace combat {

/// Whether the battle runs: its clock, the attacks of both sides and the potions.
enum class OnCombat { On, Off };
/// Whether the tap charge and the taming game are accepted.
enum class OnButton { On, Off };
/// Whether the weapon may swing.
enum class OnWeaponAttack { On, Off };
/// `End` once the boss has died; no further monster comes on.
enum class StageEnd { Ing, End };

constexpr std::string_view enumerators(OnCombat) {
    return "On Off";
}
constexpr std::string_view enumerators(OnButton) {
    return "On Off";
}
constexpr std::string_view enumerators(OnWeaponAttack) {
    return "On Off";
}
constexpr std::string_view enumerators(StageEnd) {
    return "Ing End";
}

/// The spine of one battle: it holds the switches that everyone reads, keeps the clock, the damage
/// totals and the gold, notices a defeat, and settles a victory.
class GameManager : public Behaviour {
public:
    static void describe(Description<GameManager> type);

    OnCombat oncombat = OnCombat::On;
    OnButton onbutton = OnButton::On;
    OnWeaponAttack onweaponattack = OnWeaponAttack::On;
    StageEnd stageend = StageEnd::Ing;

    /// Seconds.
    int Potion_Cooltime = 0;
    /// Seconds since `CheckStartTime` by the device's clock, pauses included.
    float SpendTime = 0;
    platform::DateTime CheckStartTime;
    /// Both become true when the battle's first second is over.
    bool TimeGo = false;
    bool checkfirst = false;

    int PC_DamageTotal = 0;
    int Card_DamageTotal = 0;
    int TotalDPS = 0;
    int PC_DPS = 0;
    int Card_DPS = 0;
    /// Reaches the save only when the player leaves the clear screen.
    int GetGoldInStage = 0;
    std::string NextScene;

    bool AutoAttack = false;
    bool AutoPotion = false;
    /// Seconds of running clock since the last automatic attack.
    float AutoAttackCoolTime = 0;

    Ref<core::Parser> Parser;
    Ref<core::StatusManager> StatusManager;
    Ref<Enemy_New> Enemy;
    Ref<combat::MainUI> MainUI;
    Ref<combat_skills::SkillManager> SkillManager;
    Ref<combat_skills::WeaponManager> WeaponManager;
    Ref<combat::Stage> Stage;
    Ref<Object> GameOver, TimeOver_Ob, StageClear, Top;
    Ref<Object> Gameover_Button, Timeover_Button;
    Ref<Object> AutoAttackButton, AutoPotionButton;
    Ref<Object> AutoAttack_BackGround_On, AutoPotion_BackGround_On;
    Ref<AudioSource> audiosource;
    Ref<Object> BossSound;

    bool is_running() const { return oncombat == OnCombat::On; }
    /// By defeat or by time.
    bool is_lost() const { return lost_; }
    /// Seconds that the battle has run since its first second, by its own frames: unlike
    /// `SpendTime`, a device clock that is set back does not take them back.
    float fought_seconds() const { return fought_seconds_; }
    /// Turns `oncombat` off and lets go of the attack button.
    void pause();
    /// As `pause`, and turns the other two switches off as well.
    void switch_off();
    void switch_on();
    /// A tune that is already playing plays on.
    void change_music(const platform::Sound& tune);

    /// Adds twice the amount to the battle's gold.
    void GetGold(int amount);
    void Input_AutoAttack();
    void Input_AutoPotion();
    void Check_AutoItem();
    void CountTime();
    void Cal_DPS();
    void Do_GameOver();
    void TimeOver();
    Routine Do_BossSound();
    void ShowAd();

    /// Pays for the won battle and shows the clear screen. Every call pays.
    void Clear_Stage();
    void Make_Analystics_StoryClear_New();
    /// The paying exit, from the clear screen.
    void Go_Lobby();
    /// The exit from a lost battle.
    void Go_Loading_Exit_Combat_Dead();

private:
    void on_create() override;
    void on_start() override;
    void on_frame() override;

    Routine StartCombat();
    Routine Check_AutoPotion();
    Routine Do_GameOver_Co();
    Routine Do_TimeOver_Co();
    Routine Go_Lobby_Co();
    Routine Go_Loading_Exit_Combat_Dead_Co();

    void check_defeat();
    void check_time_out();
    void lose(Object& screen, std::string_view button_routine);
    void settle_story();
    void settle_daily_dungeon();
    void settle_tower();
    void pay_iron(int table_reward);
    void pay_prism(int amount);
    void show_figures();
    void keep_records();

    bool lost_ = false;
    bool leaving_ = false;
    int clock_seconds_shown_ = -1;
    float fought_seconds_ = 0;
};

}  // namespace combat
