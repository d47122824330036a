#pragma once

#include <array>
#include <string>
#include <vector>

#include "combat/forward.h"
#include "platform/audio/sound.h"

namespace combat {

/// `Dead` while a sprite's death effect runs.
enum class MonsterStats { Normal, Dead };
/// In a rage the boss clock stands still.
enum class MonsterRage { Normal, Rage };

constexpr std::string_view enumerators(MonsterStats) {
    return "Normal Dead";
}
constexpr std::string_view enumerators(MonsterRage) {
    return "Normal Rage";
}

/// The monsters of a battle: it lines them up, brings them on one by one, attacks with the one on
/// screen, takes all the damage dealt to it, and sees to its death and the fate of the boss.
class Enemy_New : public Behaviour {
public:
    static void describe(Description<Enemy_New> type);

    static constexpr int boss_slot = 8;
    /// Slots count from 1; entry 0 describes the monster on screen.
    template <class T>
    using PerSlot = std::array<T, boss_slot + 1>;

    // Who deals damage. The deck's cards are 1 to 4.
    static constexpr int by_player = 0;
    static constexpr int by_skill = 5;

    Ref<core::Parser> Parser;
    Ref<core::StatusManager> StatusManager;
    Ref<rewards_shops::Reward_Text> Reward_Text;

    // The line-up.

    MonsterStats monsterstats = MonsterStats::Normal;
    MonsterRage monsterrage = MonsterRage::Normal;
    /// The slot of the monster on screen. After a death the stage's position is already further on.
    int EnemyOrder = 0;
    bool Live = false;
    PerSlot<bool> Enemy_3D{};
    PerSlot<int> CharacterIndex{};
    PerSlot<std::string> CharacterID;
    /// Counter types.
    PerSlot<std::string> Type_1;
    PerSlot<int> Scale{};
    float ScaleFactor = 1;
    Ref<Object> Model_Parent;
    float Enemy_Boss_3D_Scale = 1;
    Ref<Object> MonsterCount_Label;
    Ref<Object> Arrival_FX;
    platform::Sound Boss_Music;
    /// The model made last.
    Ref<Object> Enemy;

    void Set_Monster();
    /// Brings on the monster of the slot at the battle's position.
    void ChoiceEnemy();
    void MakeEnemy_Status(bool boss);
    void MakeEnemy_Asset(const std::string& id, bool model, bool boss);

    // The attack cycle. Times are in seconds.

    float SpendCoolTime = 0;
    float BiggerTime = 0;
    float BiggerSize = 1;
    float ShakeTime = 0;
    Ref<Object> EnemyAttackDisPlay;
    /// True during a wind-up; clearing it cancels the strike.
    bool Enemy_AttackReady = false;
    Ref<Label> EnemyAttack_T;
    Ref<Image> EnemyAttackBar;
    PerSlot<bool> Did_Skill{};
    bool SkillOn = false;
    float EnemyAttackBarTime = 1;
    float BossLimitTime = 1;
    platform::Sound Strike_Sound, Heal_Sound;

    void Cal_BossLimiteTime();
    /// The strike.
    void Attack_PC();
    bool is_about_to_strike() const { return Enemy_AttackReady && !struck_; }
    /// Empties the attack bar, so that the wind-up on display never strikes.
    void cancel_attack();
    /// As `cancel_attack`, and takes the display down as well.
    void end_wind_up();

    // Damage.

    Ref<Object> Aim_1, Aim_2;
    float DamageTweenTime = 0;
    Ref<Object> CoinEmit_Parent, Coin_Emit;
    /// A weapon hit is critical when a draw from 1 to 99 is at or below this.
    int Critical_Threshold = 0;

    /// Whether the weapon in that row of its table has the monster's counter type.
    bool is_countered_by(int weapon_row) const;

    /// One hit of the player's weapon.
    void ButtonOnDamage();
    /// The one way in which damage reaches the monster. The results "Miss" and "Critical" are
    /// special.
    void Damaged(int subject, int damage, std::string_view result);

    // Death and the boss.

    Ref<AudioSource> audiosource;
    platform::Sound MonsterDead;
    /// Shown anew at every death.
    Ref<Object> Death_FX;
    Ref<Object> BossDead_FX, BossDead_Window, BossGet;
    std::array<Ref<Object>, 7> Star;
    /// Rises with every attempt at a capture.
    int BossReMatchCount = 1;

    void EnemyDead();
    /// Finishes the boss off.
    void Choice_Boss_Dead();
    /// Tries to capture it.
    void Choice_Boss_Live();
    void Button_BossGet();
    Routine RageMode_Start();
    void RadgeMode_End();

    Ref<combat::Stage> Stage;
    Ref<combat::GameManager> GameManager;
    /// Carries the sprite of a flat monster.
    Ref<Object> Enemy_Image;
    Ref<core::Tween> Tween;
    Ref<combat::MainUI> MainUI;
    Ref<core::VFX> VFX;
    Ref<combat_skills::WeaponManager> WeaponManager;
    Ref<Object> StageCamera;
    Ref<combat_skills::Taming> Taming;
    Ref<combat_skills::SkillManager> SkillManager;
    Ref<combat::InfinityAttack> InfinityAttack;

private:
    void on_create() override;
    void on_start() override;
    void on_frame() override;

    Routine Attack_PC_Co();
    Routine BeBig_EnemySize();
    Routine ShakeCamara();
    Routine AfterBossDead();
    Routine BossDead();
    Routine BossRevival_co();
    Routine BossRun_co();

    void charge_attack();
    void choose_wind_up();
    void hurt_player();
    void animate_model(std::string_view trigger);
    /// Gives the damage that gets past the monster's defence skill.
    int show_hit(int subject, int damage, std::string_view result);
    void lose_hit_points(int damage);
    void open_boss_window();
    void award_boss_card();
    void color_attack_bar(Color color);

    /// The running wind-up has had its strike.
    bool struck_ = false;
    /// `is_countered_by` of each weapon row (-1 while not asked), for this monster's row. The
    /// tables never change, so an answer stays good while the monster does.
    mutable const core::Row* countered_for_ = nullptr;
    mutable std::vector<signed char> countered_;
};

}  // namespace combat
