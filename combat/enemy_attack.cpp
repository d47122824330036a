// The monster's attack cycle and the boss clock.

#include <array>

#include "combat/enemy.h"
#include "combat/game_manager.h"
#include "combat/main_ui.h"
#include "combat/rules.h"
#include "combat/stage.h"
#include "combat_skills/skill_manager.h"
#include "core/formats.h"
#include "core/status_manager.h"
#include "core/vfx.h"
#include "core/whole.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/widgets/bar.h"

namespace combat {
namespace {

struct WindUp {
    std::string_view term;
    Color color;
};

constexpr WindUp normal_wind_up{"NormalAttack", Color::bytes(255, 255, 255, 186)};
/// Each is named after its skill.
constexpr std::array skill_wind_ups{
    WindUp{enemy_skill::big_damage, Color::bytes(255, 0, 0, 186)},
    WindUp{enemy_skill::heal, Color::bytes(123, 255, 113)},
};

/// A monster turns to its skill at this share of its hit points.
constexpr float desperate_share = 0.3f;

}  // namespace

void Enemy_New::on_frame() {
    if (GameManager->is_running()) {
        if (monsterrage == MonsterRage::Normal) {
            Cal_BossLimiteTime();
        }
        if (monsterstats != MonsterStats::Dead) {
            charge_attack();
        }
    }
    StatusManager->Make_Enemy_FinalStatus();
}

void Enemy_New::Cal_BossLimiteTime() {
    if (EnemyOrder == Stage->EnemyCountInStage) {
        BossLimitTime -= frame_time();
        MainUI->BossLimitTime_Label->set_text(core::two_decimals(std::max(BossLimitTime, 0.0f)));
    }
}

void Enemy_New::charge_attack() {
    if (Enemy_AttackReady) {
        return;
    }
    SpendCoolTime += frame_time();
    const float charge_time =
        static_cast<float>(StatusManager->Enemy_CoolTime) - EnemyAttackBarTime;
    if (SpendCoolTime <= charge_time) {
        return;
    }
    // The player has the battle's first two or three seconds to themselves. By the device's clock
    // alone, a clock set back would hold every monster back until it caught up.
    const auto spared = static_cast<float>(random().range(2, 4));
    if (GameManager->SpendTime > spared || GameManager->fought_seconds() > spared) {
        SpendCoolTime = 0;
        // A cancelled wind-up may still be waiting, and would cut this one short.
        stop("Attack_PC_Co");
        start("Attack_PC_Co");
    }
}

Routine Enemy_New::Attack_PC_Co() {
    EnemyAttackDisPlay->show();
    Enemy_AttackReady = true;
    struck_ = false;
    choose_wind_up();
    co_await seconds(EnemyAttackBarTime);
    // The bar adds up frame times, and may have fallen a hair short of full.
    if (is_about_to_strike()) {
        Attack_PC();
    }
    end_wind_up();
}

void Enemy_New::cancel_attack() {
    MainUI->Enemy_AttackBar->set_value(0);
    Enemy_AttackReady = false;
    struck_ = false;
}

void Enemy_New::end_wind_up() {
    cancel_attack();
    EnemyAttackDisPlay->hide();
}

void Enemy_New::choose_wind_up() {
    const bool desperate =
        share(StatusManager->Enemy_Current_HP, StatusManager->EnemyMaxHP_Final) <= desperate_share;
    WindUp chosen = normal_wind_up;
    SkillOn = false;
    for (const WindUp& skill : skill_wind_ups) {
        if (StatusManager->EnemySkill == skill.term && desperate &&
            !Did_Skill.at(Stage->EnemyOrder)) {
            chosen = skill;
            SkillOn = true;
            Did_Skill.at(Stage->EnemyOrder) = true;
        }
    }
    EnemyAttack_T->set_term(chosen.term);
    EnemyAttack_T->color = chosen.color;
    EnemyAttackBar->color = chosen.color;
}

void Enemy_New::Attack_PC() {
    struck_ = Enemy_AttackReady;
    SkillManager->Check_Trigger("EnemyAttack");
    start("BeBig_EnemySize");
    if (Live && Enemy_3D.at(EnemyOrder)) {
        animate_model("GoAttack");
    }

    core::StatusManager& figures = *StatusManager;
    if (SkillOn && figures.EnemySkill == enemy_skill::heal) {
        core::add_to(figures.Enemy_Current_HP,
                     core::Whole{figures.EnemyMaxHP_Final} * figures.EnemySkillValue / 100);
        SkillOn = false;
        play_sound(engine(), Heal_Sound);
    } else if (SkillManager->Evade_On) {
        MainUI->Send_CenterMassage("EvadeEnemyAttack");
    } else {
        hurt_player();
    }
    MainUI->Enemy_AttackBar->set_value(0);
    start("ShakeCamara");
}

void Enemy_New::hurt_player() {
    core::StatusManager& figures = *StatusManager;
    const int power =
        random().range(figures.Enemy_AttackPower_Min_Final, figures.Enemy_AttackPower_Max_Final);
    core::Whole damage = scaled_by_per_mille(power, -figures.DamageReduce);
    if (SkillOn && figures.EnemySkill == enemy_skill::big_damage) {
        damage = damage * (core::Whole{figures.EnemySkillValue} + 100) / 100;
        SkillOn = false;
    }
    VFX->start("Damaged_RedWarning");
    figures.CurHP = core::saturated(figures.CurHP - damage);
    play_sound(engine(), Strike_Sound);
}

Routine Enemy_New::BeBig_EnemySize() {
    Enemy_Image->set_scale(Enemy_Image->scale() * BiggerSize);
    co_await seconds(BiggerTime);
    Enemy_Image->set_scale(Enemy_Image->scale() / BiggerSize);
}

Routine Enemy_New::ShakeCamara() {
    constexpr Vec3 jolt{12, 14, 0};
    constexpr Vec3 rest{0, 0, -1};
    constexpr int swings = 5;
    constexpr float hold_seconds = 0.1f;
    // Keeps the backdrop's edges out of sight. At rest it is at its natural size, the cheapest.
    constexpr Vec3 closer{1.04f, 1.04f, 1};

    StageCamera->set_scale(closer);
    StageCamera->set_position(jolt);
    co_await seconds(hold_seconds);
    for (int swing = 0; swing < swings; ++swing) {
        StageCamera->set_position(swing % 2 == 0 ? -jolt : jolt);
        co_await seconds(ShakeTime);
    }
    StageCamera->set_position(jolt);
    co_await seconds(hold_seconds);
    StageCamera->set_position(rest);
    StageCamera->set_scale(Vec3{1});
}

}  // namespace combat
