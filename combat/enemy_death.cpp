// A monster's death, the fate of the boss, and its rage.

#include "combat/effects.h"
#include "combat/enemy.h"
#include "combat/game_manager.h"
#include "combat/main_ui.h"
#include "combat/rules.h"
#include "combat/stage.h"
#include "combat_skills/taming.h"
#include "core/holders.h"
#include "core/parser.h"
#include "core/status_manager.h"
#include "core/vfx.h"
#include "platform/audio/audio_source.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "rewards_shops/reward_text.h"

namespace combat {

void Enemy_New::EnemyDead() {
    const int slot = EnemyOrder;
    // The taming game calls again when it closes, with the position already moved on.
    if (Stage->EnemyOrder == slot && is_tamable(CharacterID.at(slot))) {
        // For a tamable monster in slot 3 the first call moves the position to 4 and stops here.
        // The second call finds 4 instead of 3, skips this branch and carries out the death.
        Stage->EnemyOrder = slot + 1;
        Taming->Open_Timing();
        return;
    }

    SpendCoolTime = 0;
    audiosource->set_clip(MonsterDead);
    audiosource->play();
    replay(*Death_FX);
    if (Enemy_3D.at(slot)) {
        Enemy->destroy();
    }
    const core::Row& story_row = nearest_story_row(*Parser);
    GameManager->GetGold(kill_gold(story_row.index()));
    RadgeMode_End();
    MainUI->BossLimitTime_Label->hide();
    // Each completed death refills the clock, so a rematch does not begin with the seconds left
    // over from the last fight.
    BossLimitTime = static_cast<float>(story_row.number("BossTime"));
    end_wind_up();

    // This branch leaves the stage's position alone, because a rematch calls ChoiceEnemy, which
    // brings on whatever slot the position names.
    if (slot >= Stage->EnemyCountInStage) {
        GameManager->stageend = StageEnd::End;
        start("AfterBossDead");
        return;
    }
    // Set from the slot and not incremented, since the taming branch may have moved the position
    // already; both routes end on the same number.
    Stage->EnemyOrder = slot + 1;
    // A model is already destroyed, so its successor comes on at once. For a sprite only the
    // effect is started here, as it still needs the image.
    if (!Enemy_3D[slot]) {
        VFX->start("Monster_Dead_VFX");
    } else if (GameManager->stageend != StageEnd::End) {
        ChoiceEnemy();
    }
    VFX->DeadGold_VFX();
}

Routine Enemy_New::AfterBossDead() {
    VFX->start("Wink", Enemy_Image);
    // Stops damage and the battle clock during the wait. GameManager still checks for a defeat on
    // every frame, which is why the loss is tested after the wait and not before.
    GameManager->switch_off();
    co_await seconds(2.0f);
    if (GameManager->is_lost()) {
        co_return;  // the boss's last strike was the player's end as well
    }
    const std::optional<core::GameMode> mode = core::named_mode(save());
    if (mode == core::GameMode::Story) {
        open_boss_window();
    } else if (mode == core::GameMode::Tower) {
        GameManager->Clear_Stage();
    } else if (mode == core::GameMode::DailyDungeon) {
        award_boss_card();
    }
}

void Enemy_New::open_boss_window() {
    // Entry 0 is the monster on screen, here the boss. Its row index picks the texts: index 12
    // gives "_Character_12" and "_Bossline_Dead_12".
    const core::Row& boss = Parser->character(CharacterID[0]);
    const std::string number = std::to_string(boss.index());
    const std::string& combat_type = boss.text("CombatType");

    BossDead_Window->show();
    core::show_stars(Star, boss.number("Grade"));
    MainUI->BossEnd_Image->try_set_picture(core::face_picture(CharacterID[0]));
    MainUI->BossEndName->set_term("_Character_" + number);
    MainUI->BossEndComment->set_term("_Bossline_Dead_" + number);
    MainUI->BossType->set_term("CombatType_" + combat_type);
    MainUI->BossType_ob->set_picture(core::combat_type_picture(combat_type));
}

/// The overlay clears the stage when it is closed.
void Enemy_New::award_boss_card() {
    BossDead_Window->hide();
    start(Reward_Text->On_Character_Get(CharacterID[0]));
}

void Enemy_New::Choice_Boss_Dead() {
    start("BossDead");
}

Routine Enemy_New::BossDead() {
    // The window goes first, so the choice is off the screen during the three seconds before
    // Clear_Stage, which pays on every call.
    BossDead_Window->hide();
    VFX->start("Wink", Enemy_Image);
    co_await seconds(2.0f);
    BossDead_FX->show();
    co_await seconds(1.0f);
    GameManager->Clear_Stage();
}

void Enemy_New::Choice_Boss_Live() {
    const core::Row& boss = Parser->character(CharacterID[0]);
    BossFate fate = BossFate::Captured;
    // The count starts at 1. With a GetCount of 3, the first two attempts raise it to 2 and 3 and
    // are drawn by luck; the third finds 3 and captures for certain. A GetCount of 1 captures at
    // the first attempt.
    if (BossReMatchCount < boss.number("GetCount")) {
        ++BossReMatchCount;
        fate = boss_fate(random().range(1, 1000), StatusManager->Luck_Final, boss.number("GetPro"),
                         boss.number("ReMatchPro"));
    }
    switch (fate) {
        case BossFate::Captured:
            award_boss_card();
            break;
        case BossFate::Rematch:
            start("BossRevival_co");
            break;
        case BossFate::Flees:
            start("BossRun_co");
            break;
    }
}

Routine Enemy_New::BossRevival_co() {
    // The blink can outlast the wait for the window by a few frames, and ends by hiding the boss.
    VFX->stop("Wink");
    // Undoes the switch_off of AfterBossDead. The fight is on again from here, and the five
    // seconds below only time the boss's line.
    GameManager->switch_on();
    ChoiceEnemy();
    BossDead_Window->hide();
    Enemy_Image->show();
    const int number = Parser->character(CharacterID[0]).index();
    MainUI->BossRevivalComment->set_term("_Bossline_Betray_" + std::to_string(number));
    MainUI->BossRevival->show();
    co_await seconds(5.0f);
    MainUI->BossRevival->hide();
}

Routine Enemy_New::BossRun_co() {
    BossDead_Window->hide();
    MainUI->Send_CenterMassage("Boss run away");
    co_await seconds(2.0f);
    // A boss that flees still leaves the stage won and paid for.
    GameManager->Clear_Stage();
}

void Enemy_New::Button_BossGet() {
    BossGet->hide();
    GameManager->Clear_Stage();
}

Routine Enemy_New::RageMode_Start() {
    // From now on on_frame leaves the clock alone, so the word written next is not replaced by
    // seconds, and GameManager's time-out check passes the boss over.
    monsterrage = MonsterRage::Rage;
    MainUI->BossLimitTime_Label->set_text("Rage");
    color_attack_bar(Color::bytes(255, 0, 0));
    co_await seconds(0.5f);
}

void Enemy_New::RadgeMode_End() {
    monsterrage = MonsterRage::Normal;
    color_attack_bar({});
}

void Enemy_New::color_attack_bar(Color color) {
    MainUI->EnemyAtttack_Foreground->color = color;
    MainUI->EnemyAttackName->color = color;
}

}  // namespace combat
