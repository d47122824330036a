/*
 * Keeps the battle's display in step with the fight and handles the potion and pet buttons. Each
 * frame copies the figures of StatusManager and GameManager into labels and bars, then fills the
 * monster's attack bar and launches its blow when that bar is full, so the display itself drives
 * part of the fight. UI_Ini must have set the figures before the first frame, which on_start sees
 * to. What takes time, such as the cooldown, the blinking and the pet's strike, runs in routines
 * that share flags with the frame code.
 */
#include "combat/main_ui.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "combat/effects.h"
#include "combat/enemy.h"
#include "combat/game_manager.h"
#include "combat/rules.h"
#include "combat_skills/skill_manager.h"
#include "combat_skills/weapon_manager.h"
#include "core/formats.h"
#include "core/keys.h"
#include "core/parser.h"
#include "core/pets.h"
#include "core/status_manager.h"
#include "core/vfx.h"
#include "core/wallet.h"
#include "core/whole.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"
#include "platform/storage/save_store.h"
#include "platform/widgets/bar.h"

namespace combat {
namespace {

namespace keys = core::keys;

constexpr char no_potion_term[] = "Not Enough Potion";
constexpr float low_hit_points = 0.4f;
/// The shares of the gap that a trailing bar closes in a second.
constexpr float monster_trail_rate = 4;
constexpr float player_trail_rate = 2;

/// Notes what is about to be shown, and says whether that is news.
template <class T>
bool changes(T& shown, const T& now) {
    // exchange stores the new value and returns the old one, so the comparison is with what was
    // last shown, and the stored value is current whatever the answer.
    return std::exchange(shown, now) != now;
}

// Closes a share of the gap, so the late bar slows as it comes near. With a frame of 0.02 seconds
// and a rate of 4, a bar at 1.0 that trails one at 0.5 moves to 0.96.
void trail(Bar& late, const Bar& bar, float step) {
    late.set_value(late.value() + (bar.value() - late.value()) * step);
}

}  // namespace

void MainUI::describe(Description<MainUI> type) {
    DECLARE(type, Parser, StatusManager, Enemy, GameManager, WeaponManager, SkillManager, Vfx);
    DECLARE(type, HP_Label, ActivePC_HP_Bar, HABar_Late, HPBar_Red, HP_LowStats, EnemyHPBar, HP_3,
            Enemy_HPBar_Value, Enemy_AttackBar, EnenyCurHP_MaxHP, EnemyAttackName,
            EnemyAtttack_Foreground, Gold, Stage_Label);
    DECLARE(type, Potion_Label, Potion_CoolTime_Text, Potion_On, Potion_CoolTimeLeft,
            Potion_BackGround, Potion_FX, PetButton, Pet, Pet_text, Pet_BackGround, Pet_AttackFX,
            PetButton_Image, Pet_Image, Pet_Use);
    DECLARE(type, Damage_UI, Counter_UI, Miss_UI, Damage_UI_Card, DamageDisplay, CounterDisplay,
            Miss_Text, DamageDisplay_Card, Damage_UI_Parent, Damage_UI_Card_Parent, Critical_Mark,
            TouchFX, Counter_Text, TouchRandom, CenterMassage_Text, CenterMassage_Text_Base,
            CenterMassage_Transform_Aim);
    DECLARE(type, MonsterName, MonsterCountInStage, WeaponName, BossLimitTime_Label, ClearTime,
            Total_DPS, PC_DPS, Card_DPS, Stage_GetGold, Stage_GetIron, Stage_GetPrism, IronSet,
            PrismSet, BossType_ob, BossEndName, BossType, BossEndComment, BossRevivalComment,
            BossEnd_Image, BossRevival);
    DECLARE(type, UI_Ini, Potion, Pet_Button, Send_CenterMassage, TouchHit, Miss_UI_Start,
            Enemy_HPBar_ValueLate, RageText_Wink, HP_Low);
}

void MainUI::on_create() {
    Parser = find<core::Parser>("Parser");
    StatusManager = find<core::StatusManager>("StatusManager");
}

void MainUI::on_start() {
    UI_Ini();
    Potion_On = true;
    HP_LowStats = false;

    const std::string pet = save().get(keys::Pet_Equip);
    PetButton->set_shown(pet != core::none);
    if (pet != core::none) {
        PetButton_Image->try_set_picture(core::icon_picture(pet));
        Pet_Image->try_set_picture(core::icon_picture(pet));
    }
    start(refill_soon());
}

// The order matters: Make_Final must have set MaxHP_Final before CurHP is filled from it.
// InfinityAttack::time_charge calls this as well, so that refill also happens at the end of a tap
// charge.
void MainUI::UI_Ini() {
    core::StatusManager& figures = *StatusManager;
    figures.Make_Base();
    // On a first run the finals are still 0, which would be a defeat in the first frame.
    figures.Make_Final();
    figures.Make_Enemy_FinalStatus();
    // Stand-ins until a monster comes on.
    figures.EnemyMaxHP_Final = 1;
    figures.Enemy_Current_HP = 1;
    figures.CurHP = figures.MaxHP_Final;

    const core::GameMode mode = core::game_mode(save());
    // A daily dungeon has no stage number to show; for the other modes the row index counts from
    // 0, hence the + 1.
    if (mode == core::GameMode::DailyDungeon) {
        Stage_Label->hide();
    } else {
        Stage_Label->set_text(fmt::format("{} {}",
                                          mode == core::GameMode::Story ? "STAGE" : "TOWER",
                                          core::map_row_index(save(), mode) + 1));
    }
    Potion_Label->set_text(std::to_string(save().get(keys::Potion)));
}

/// By now the passive skills have raised the maximum.
Routine MainUI::refill_soon() {
    co_await seconds(0.1f);
    StatusManager->CurHP = StatusManager->MaxHP_Final;
}

void MainUI::on_frame() {
    show_figures();
    if (!Potion_On) {
        // This countdown only feeds the label; cool_potion_down ends the cooldown by its own wait.
        // The text is rewritten only when the rounded second changes.
        Potion_CoolTimeLeft -= frame_time();
        const float left = std::max(Potion_CoolTimeLeft, 0.0f);
        if (changes(cool_down_shown_, static_cast<int>(std::lround(left)))) {
            Potion_CoolTime_Text->set_text(core::no_decimals(left));
        }
    }
    // Potion does not hold its healing to the maximum, so the excess is cut here: 115 of 100
    // becomes 100.
    StatusManager->CurHP = std::min(StatusManager->CurHP, StatusManager->MaxHP_Final);
    fill_attack_bar();
    trail(*HP_3, *EnemyHPBar, frame_time() * monster_trail_rate);
    trail(*HABar_Late, *ActivePC_HP_Bar, frame_time() * player_trail_rate);
    watch_low_hit_points();
    // HP_3 has been moved just above, so this bar matches it within the same frame.
    Enemy_HPBar_Value->set_value(HP_3->value());
}

void MainUI::show_figures() {
    const core::StatusManager& figures = *StatusManager;
    if (changes(player_shown_, {figures.CurHP, figures.MaxHP_Final})) {
        HP_Label->set_text(fmt::format("{}/{}", figures.CurHP, figures.MaxHP_Final));
    }
    if (changes(gold_shown_, GameManager->GetGoldInStage)) {
        Gold->set_text(std::to_string(gold_shown_));
    }
    if (changes(monster_shown_, {figures.Enemy_Current_HP, figures.EnemyMaxHP_Final})) {
        EnenyCurHP_MaxHP->set_text(
            fmt::format("{} / {}", figures.Enemy_Current_HP, figures.EnemyMaxHP_Final));
    }
    ActivePC_HP_Bar->set_value(share(figures.CurHP, figures.MaxHP_Final));
    EnemyHPBar->set_value(share(figures.Enemy_Current_HP, figures.EnemyMaxHP_Final));
}

void MainUI::fill_attack_bar() {
    if (!Enemy->is_about_to_strike()) {
        return;
    }
    // The bar takes EnemyAttackBarTime seconds to fill: with a time of 2, a frame of 0.02 adds
    // 0.01. The exact test for 1 below relies on the bar stopping at its full value.
    Enemy_AttackBar->set_value(Enemy_AttackBar->value() + frame_time() / Enemy->EnemyAttackBarTime);
    if (Enemy_AttackBar->value() == 1) {
        Enemy->Attack_PC();
    }
}

void MainUI::watch_low_hit_points() {
    // changes stands first so that HP_LowStats is refreshed in each frame. The routine is started
    // only when the flag goes up; otherwise each frame at low health would add another one. HP_Low
    // ends by itself once it sees the flag down.
    if (changes(HP_LowStats, ActivePC_HP_Bar->value() <= low_hit_points) && HP_LowStats) {
        start("HP_Low");
    }
}

Routine MainUI::HP_Low() {
    while (HP_LowStats) {
        co_await blink(HPBar_Red, 0.3f);
    }
}

Routine MainUI::RageText_Wink() {
    while (Enemy->monsterrage == MonsterRage::Rage) {
        co_await blink(BossLimitTime_Label->object(), 0.35f);
    }
}

Routine MainUI::blink(Ref<Object> target, float half_period) {
    // Ends with the target hidden, so that a loop that stops leaves nothing on the screen.
    co_await seconds(half_period);
    target->show();
    co_await seconds(half_period);
    target->hide();
}

Routine MainUI::Enemy_HPBar_ValueLate() {
    constexpr int steps = 5;
    for (int step = 0; step <= steps; ++step) {
        // Alpha goes through 1, 0.8, 0.6, 0.4, 0.2 and 0, a tenth of a second apart.
        Enemy_HPBar_Value->set_alpha(1 - share(step, steps));
        co_await seconds(0.1f);
    }
}

void MainUI::Send_CenterMassage(const std::string& term) {
    start(Vfx->Show_CenterMassage(CenterMassage_Text, CenterMassage_Text_Base,
                                  CenterMassage_Transform_Aim, term));
}

// The potion.

bool MainUI::Check_ResourceUse(const std::string& resource_name, int amount) {
    return core::try_spend(save(), keys::currency(resource_name), amount);
}

void MainUI::Potion() {
    // The spending stands last because it takes the potion from the save: it must not be reached
    // while the battle is halted or the cooldown runs.
    if (GameManager->is_running() && Potion_On && Check_ResourceUse("Potion", 1)) {
        SkillManager->Check_Trigger("PotionUse");
        const bool weakened = StatusManager->EnemySkill == enemy_skill::potion_heal_down;
        core::add_to(StatusManager->CurHP, weakened ? 1 : StatusManager->PotionHeal_Final);
        start(cool_potion_down());
        Potion_Label->set_text(std::to_string(save().get(keys::Potion)));
        replay(*Potion_FX);
    } else if (save().get(keys::Potion) <= 0) {
        // The automatic potion asks every frame, which would hold the message at its beginning.
        const bool told =
            CenterMassage_Text->is_shown() && CenterMassage_Text->term() == no_potion_term;
        // A press by hand starts the message again; with AutoPotion on, it is sent only when it is
        // not already showing.
        if (!told || !GameManager->AutoPotion) {
            Send_CenterMassage(no_potion_term);
        }
    }
}

Routine MainUI::cool_potion_down() {
    // Set before the wait below, which takes its length from this field; on_frame then counts the
    // same field down.
    Potion_CoolTimeLeft = static_cast<float>(GameManager->Potion_Cooltime);
    Potion_CoolTime_Text->show();
    Potion_BackGround->show();
    Potion_On = false;
    co_await seconds(Potion_CoolTimeLeft);
    Potion_CoolTime_Text->hide();
    Potion_BackGround->hide();
    Potion_On = true;
}

// The pet.

void MainUI::Pet_Button() {
    // Tests and sets the flag in one step, so further presses do nothing while it stays set.
    if (std::exchange(Pet_Use, true)) {
        return;
    }
    Pet->show();
    SkillManager->Check_Trigger("Pet_Use");
    Pet_text->show();
    Pet_BackGround->show();
    start(pet_strike());
}

Routine MainUI::pet_strike() {
    co_await seconds(0.8f);
    // Worked out after the delay, from the pet that is equipped when the blow lands.
    const int damage = core::pet_damage(*Parser, save().get(keys::Pet_Equip));
    replay(*Pet_AttackFX);
    Enemy->Damaged(Enemy_New::by_player, damage, hit::normal);
}

}  // namespace combat
