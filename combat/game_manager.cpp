/*
 * Drives the battle frame by frame: it looks for a defeat or a time-out first, and then, while the
 * battle runs, advances the clock and the damage rates. One second after the start a routine sets
 * the flags that let the clock go. The three switches kept here are shared state: Enemy_New reads
 * them before it charges an attack or takes damage, and turns them off and on around the boss's
 * death. In return this class reads the monster's boss clock and rage. Both ways of losing meet in
 * one method, which shows its screen and switches the battle off.
 */
#include "combat/game_manager.h"

#include "combat/enemy.h"
#include "combat/main_ui.h"
#include "combat/rules.h"
#include "combat/stage.h"
#include "combat_skills/skill_manager.h"
#include "combat_skills/weapon_manager.h"
#include "core/formats.h"
#include "core/keys.h"
#include "core/parser.h"
#include "core/status_manager.h"
#include "core/whole.h"
#include "platform/audio/audio_source.h"
#include "platform/render/label.h"
#include "platform/scene/date_field.h"
#include "platform/scene/describe.h"
#include "platform/services/adverts.h"
#include "platform/services/clock.h"
#include "platform/services/services.h"
#include "platform/storage/save_store.h"

namespace combat {

// Routines started by text, such as "StartCombat" and "Do_GameOver_Co", appear here under the same
// names, so a rename has to change both places.
void GameManager::describe(Description<GameManager> type) {
    DECLARE(type, oncombat, onbutton, onweaponattack, stageend, Potion_Cooltime, SpendTime,
            CheckStartTime, TimeGo, checkfirst, PC_DamageTotal, Card_DamageTotal, TotalDPS, PC_DPS,
            Card_DPS, GetGoldInStage, NextScene, AutoAttack, AutoPotion, AutoAttackCoolTime);
    DECLARE(type, Parser, StatusManager, Enemy, MainUI, SkillManager, WeaponManager, Stage,
            GameOver, TimeOver_Ob, StageClear, Top, Gameover_Button, Timeover_Button,
            AutoAttackButton, AutoPotionButton, AutoAttack_BackGround_On, AutoPotion_BackGround_On,
            audiosource, BossSound);
    DECLARE(type, GetGold, Input_AutoAttack, Input_AutoPotion, Check_AutoItem, CountTime, Cal_DPS,
            Do_GameOver, TimeOver, Do_BossSound, ShowAd, StartCombat, Check_AutoPotion,
            Do_GameOver_Co, Do_TimeOver_Co);
    DECLARE(type, Clear_Stage, Make_Analystics_StoryClear_New, Go_Lobby, Go_Lobby_Co,
            Go_Loading_Exit_Combat_Dead, Go_Loading_Exit_Combat_Dead_Co);
}

void GameManager::on_create() {
    Parser = find<core::Parser>("Parser");
    StatusManager = find<core::StatusManager>("StatusManager");
}

void GameManager::on_start() {
    StatusManager->Set_Ini();
    start("StartCombat");
    Check_AutoItem();
    engine().release_unused_assets();
}

Routine GameManager::StartCombat() {
    co_await seconds(1.0f);
    TimeGo = true;
    checkfirst = true;
}

void GameManager::on_frame() {
    // Both checks run even with the battle switched off, so a last strike that lands as the boss
    // dies is still noticed during the wait that follows.
    check_defeat();
    check_time_out();
    // Until StartCombat sets the flag, the start time moves along with the present, so SpendTime
    // counts from the end of the first second and not from loading.
    if (!checkfirst) {
        CheckStartTime = engine().clock().now();
    }
    if (TimeGo && is_running()) {
        CountTime();
        Cal_DPS();
    }
    if (AutoPotion) {
        start(Check_AutoPotion());
    }
}

// The switches.

void GameManager::pause() {
    oncombat = OnCombat::Off;
    // Otherwise a button held down at the pause would still count as held when the battle goes on.
    WeaponManager->AttackButtonDown = false;
}

void GameManager::switch_off() {
    pause();
    onbutton = OnButton::Off;
    onweaponattack = OnWeaponAttack::Off;
}

void GameManager::switch_on() {
    oncombat = OnCombat::On;
    onbutton = OnButton::On;
    onweaponattack = OnWeaponAttack::On;
}

void GameManager::change_music(const platform::Sound& tune) {
    if (audiosource->clip() != tune) {
        audiosource->set_clip(tune);
        audiosource->play();
    }
}

// The clock and the tallies.

void GameManager::CountTime() {
    // Recomputed from two clock readings and not added up, so it jumps over a pause and can turn
    // negative when the device's clock is set back.
    SpendTime =
        static_cast<float>(platform::total_seconds(engine().clock().now() - CheckStartTime));
    // A device clock that was set back shows as 00:00.
    const float shown = std::max(SpendTime, 0.0f);
    // The text is rebuilt only when the whole second changes: 3.2 writes it, 3.9 does not, 4.0
    // does. The field starts at -1, so that second 0 is written too.
    if (const int whole = core::truncated(shown); whole != clock_seconds_shown_) {
        clock_seconds_shown_ = whole;
        MainUI->ClearTime->set_text(core::clock_time(shown));
    }
    // These two add up frame times and are reached only while the battle runs, so pauses do not
    // count.
    fought_seconds_ += frame_time();
    AutoAttackCoolTime += frame_time();
}

void GameManager::Cal_DPS() {
    // Added in the wide type, because two totals near the limit of int would overflow before they
    // could be saturated.
    const int total = core::saturated(core::Whole{PC_DamageTotal} + Card_DamageTotal);
    TotalDPS = damage_per_second(total, SpendTime);
    PC_DPS = damage_per_second(PC_DamageTotal, SpendTime);
    Card_DPS = damage_per_second(Card_DamageTotal, SpendTime);
}

void GameManager::GetGold(int amount) {
    core::add_to(GetGoldInStage, core::Whole{amount} * 2);
}

// The automatic attack and potion.

void GameManager::Check_AutoItem() {
    if (save().get(core::keys::AutoAttackItem)) {
        AutoAttackButton->show();
    }
    if (save().get(core::keys::AutoPotionItem)) {
        AutoPotionButton->show();
    }
}

void GameManager::Input_AutoAttack() {
    AutoAttack = !AutoAttack;
    AutoAttack_BackGround_On->set_shown(AutoAttack);
}

void GameManager::Input_AutoPotion() {
    AutoPotion = !AutoPotion;
    AutoPotion_BackGround_On->set_shown(AutoPotion);
}

Routine GameManager::Check_AutoPotion() {
    if (AutoPotion && is_running() && StatusManager->CurHP < StatusManager->MaxHP_Final) {
        co_await seconds(1.0f);
        MainUI->Potion();
    }
}

// Losing.

void GameManager::check_defeat() {
    if (StatusManager->CurHP <= 0) {
        SkillManager->Check_Trigger("PC_Damaged_Dead");
    }
    // Asked a second time because the trigger above may set off a skill that gives hit points
    // back; only a player still at 0 or below has lost.
    if (StatusManager->CurHP <= 0) {
        StatusManager->CurHP = 0;
        // Whichever losing screen comes up first stays: this test keeps the defeat from covering a
        // time-out, and check_time_out does the reverse.
        if (!TimeOver_Ob->is_shown()) {
            Do_GameOver();
        }
    }
}

void GameManager::check_time_out() {
    // In a rage the boss clock is no ground for losing, whatever it shows.
    if (Enemy->BossLimitTime <= 0 && Enemy->monsterrage == MonsterRage::Normal) {
        Enemy->BossLimitTime = 0;
        if (!GameOver->is_shown()) {
            TimeOver();
        }
    }
}

void GameManager::lose(Object& screen, std::string_view button_routine) {
    // The checks call this again on every frame while the loss lasts. Testing before the screen is
    // shown starts the button's routine just once, and the remaining steps can be repeated without
    // changing the outcome.
    if (!screen.is_shown()) {
        start(button_routine);
    }
    lost_ = true;
    Top->hide();
    screen.show();
    switch_off();
    audiosource->stop();
}

void GameManager::Do_GameOver() {
    lose(*GameOver, "Do_GameOver_Co");
}

void GameManager::TimeOver() {
    lose(*TimeOver_Ob, "Do_TimeOver_Co");
}

Routine GameManager::Do_GameOver_Co() {
    // The button follows its screen by a second, so a tap meant for the fight does not land on it.
    co_await seconds(1.0f);
    Gameover_Button->show();
}

Routine GameManager::Do_TimeOver_Co() {
    co_await seconds(1.0f);
    Timeover_Button->show();
}

Routine GameManager::Do_BossSound() {
    BossSound->show();
    co_await seconds(1.5f);
    BossSound->hide();
}

void GameManager::ShowAd() {
    if (auto& adverts = engine().services().adverts(); adverts.is_ready()) {
        adverts.show();
    }
}

}  // namespace combat
