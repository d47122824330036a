/*
 * Runs two linked bonuses in a battle, and throws coins and a projectile. InfinityAttack_On shows
 * a button for a few seconds, SkillAction counts its taps in ComboCount, and burst turns that
 * count into critical hits spaced over time. Beside it runs the tap charge: Start_IA opens it,
 * Infinity_Attack counts while it is open, and time_charge closes it. The two meet in IA_Score,
 * which the charge raises and the burst deals as damage, and in SkillAction, which the end of a
 * charge calls as if the button had been tapped.
 */
#include "combat/infinity_attack.h"

#include <fmt/format.h>

#include <utility>

#include "combat/effects.h"
#include "combat/enemy.h"
#include "combat/game_manager.h"
#include "combat/main_ui.h"
#include "combat/rules.h"
#include "combat_skills/weapon_manager.h"
#include "core/tween.h"
#include "platform/audio/audio_source.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"

namespace combat {
namespace {

constexpr float combo_seconds = 5;
constexpr int hits_per_tap = 3;
constexpr int score_per_rune = 20;
constexpr Color charge_tint = Color::bytes(128, 0, 135);
constexpr int projectile_layer = 13;

/// Shows the term's words after a count.
void show_counted(Label& label, std::string_view count, std::string_view term) {
    label.show();
    // The term goes in first so that text() gives its plain words, before which set_text puts the
    // count. Setting it anew each time keeps the previous count out of the result.
    label.set_term(term);
    label.set_text(fmt::format("{} {}", count, label.text()));
}

}  // namespace

void InfinityAttack::describe(Description<InfinityAttack> type) {
    DECLARE(type, MainUI, Enemy, GameManager, WeaponManager, Tween);
    DECLARE(type, InfinityAttack_Button, IA_FX, B_X_Low, B_X_High, B_Y_Low, B_Y_High,
            InfinityAttack_Time, OnInfiniteAttackTime, ComboCount, Loop_IAattack, IA_Score, Delay,
            InfinityAttack_Text, Combo_Text, InfinityAttack_On, SkillAction);
    DECLARE(type, Coin_Ins, Coin_Parent, Coin_1_Control_1, Coin_1_Control_2, Coin_1_Control_Node2,
            Coin_2_Control_1, Coin_2_Control_2, Coin_2_Control_Node1, Coin_2_Control_Node2,
            Coin_3_Control_1, Coin_3_Control_2, Coin_3_Control_Node1, Coin_3_Control_Node2, X_Bound,
            Y_Bound_Low, Y_Bound_High, X, Y, CoinSource, Coin_Sound, Make_Coin_4, Make_Coin);
    DECLARE(type, Charge_Text, IA_Panel, IA_center, IA_Score_Label, Stage_Sprite, Rune, IA_IE,
            TapCount, TapCount_Hat, IE, IA_Time, ScoreLabelSize, T_Size, Start_IA, Infinity_Attack);
    DECLARE(type, Skill_FX, x1, x2, SkillStartPosition, Bullet_Aim, Explosion, Explosion_Parent,
            Skill_1_FX_SetActive);
}

// The combo.

/// Late, so that it also catches a message that was sent in this frame.
void InfinityAttack::on_late_frame() {
    // The flag stays up from the button's first appearance to the end of the burst, so centre
    // messages are hidden for all that time.
    if (InfinityAttack_Time) {
        MainUI->CenterMassage_Text->hide();
    }
}

Routine InfinityAttack::InfinityAttack_On(int wait_seconds) {
    co_await seconds(static_cast<float>(wait_seconds));
    move_button();
    InfinityAttack_Time = true;
    co_await seconds(combo_seconds);
    InfinityAttack_Text->hide();
    show_counted(*Combo_Text, fmt::format("+{}", ComboCount), "Additional Gold");
    InfinityAttack_Button->hide();
    Loop_IAattack = ComboCount * hits_per_tap;
    co_await burst();
}

Routine InfinityAttack::burst() {
    OnInfiniteAttackTime = true;
    IA_FX->show();
    // With 4 taps Loop_IAattack is 12. The bound is inclusive, so 13 hits land, and a combo
    // without taps still lands one.
    for (int count = 0; count <= Loop_IAattack; ++count) {
        Enemy->Damaged(Enemy_New::by_player, IA_Score, hit::critical);
        co_await seconds(Delay);
    }
    IA_FX->hide();
    Combo_Text->hide();
    InfinityAttack_Time = false;
    OnInfiniteAttackTime = false;
}

void InfinityAttack::SkillAction() {
    replay(*IA_FX);
    move_button();
    ++ComboCount;
    show_counted(*InfinityAttack_Text, std::to_string(ComboCount), "Consecutive hit");
}

void InfinityAttack::move_button() {
    const int x = random().range(B_X_Low, B_X_High);
    const int y = random().range(B_Y_Low, B_Y_High);
    InfinityAttack_Button->set_position({x, y, 0});
    replay(*InfinityAttack_Button);
}

// Coins.

void InfinityAttack::Make_Coin_4() {
    Make_Coin();
    Make_Coin();
}

// The control points are shared objects that each throw moves again, so they are placed before the
// coin is spawned.
void InfinityAttack::Make_Coin() {
    CoinSource->play_once(Coin_Sound);
    // One scatter both raises the start and lowers the landing. With X = 90, Y = -300 and a
    // scatter of 50, the coin is spawned at (18, 200) and its landing point is (90, -350).
    const int scatter = random().range(0, 150);
    X = random().range(-X_Bound, X_Bound);
    Y = random().range(Y_Bound_Low, Y_Bound_High);

    // Up to the peak...
    const int peak = Y + 700;
    const float x = static_cast<float>(X);
    Coin_1_Control_1->set_position({x * 3.5f / 9, peak, 0});
    Coin_1_Control_2->set_position({0, peak, 0});
    Coin_1_Control_Node2->set_position({X / 2, peak, 0});

    // ...down to the ground...
    const Vec3 landing{X, Y - scatter, 0};
    Coin_2_Control_Node1->set_position({X / 2, Y + 500, 0});
    Coin_2_Control_1->set_position({X, peak, 0});
    Coin_2_Control_2->set_position({x * 4.5f / 9, peak, 0});
    Coin_2_Control_Node2->set_position(landing);

    // ...and past the player's hand into the purse.
    constexpr glm::ivec3 hand{19, -482, 0};
    // A third of the way from the hand to (X, Y), in whole units. For (109, -182) it is (30, 100),
    // which puts the control points at (49, -382) and (79, -282).
    const glm::ivec3 third = (glm::ivec3{X, Y, 0} - hand) / 3;
    Coin_3_Control_Node1->set_position(landing);
    Coin_3_Control_1->set_position(hand + third);
    Coin_3_Control_2->set_position(hand + third * 2);
    Coin_3_Control_Node2->set_position({-150, 150, 0});

    spawn(*Coin_Ins, *Coin_Parent, {X / 5, scatter + 150, 0});
}

// The tap charge.

void InfinityAttack::Start_IA() {
    // The timer runs once a battle, so a second charge would never end.
    if (GameManager->onbutton == OnButton::Off || IE != 0) {
        return;
    }
    // Off bars Start_IA until time_charge sets it back to On. That timer starts with the first
    // counted frame of Infinity_Attack, not here.
    GameManager->onbutton = OnButton::Off;
    WeaponManager->weaponaction = combat_skills::WeaponAction::Hide;
    show_charge(true);
    GameManager->onweaponattack = OnWeaponAttack::Off;
}

// Opens and closes the charge alike; IA_IE, set here, is what lets Infinity_Attack count.
void InfinityAttack::show_charge(bool shown) {
    Charge_Text->set_shown(shown);
    IA_Panel->set_shown(shown);
    IA_center->set_shown(shown);
    IA_Score_Label->set_shown(shown);
    IA_Score_Label->object().set_scale(shown ? ScoreLabelSize : T_Size);
    Stage_Sprite->color = shown ? charge_tint : Color{};
    IA_IE = shown;
}

void InfinityAttack::Infinity_Attack() {
    if (!IA_IE) {
        return;
    }
    for (int rune = 0; rune < std::ssize(Rune); ++rune) {
        // TapCount goes up by one a call, so no multiple is skipped. With a TapCount_Hat of 10 the
        // runes light at counts 0, 10 and so on to 70, and all eight together add 160 to IA_Score.
        if (TapCount == rune * TapCount_Hat) {
            start(pop_score());
            Rune[rune]->show();
            IA_Score += score_per_rune;
            IA_Score_Label->set_text(std::to_string(IA_Score));
        }
    }
    // Only the first call starts the timer. IE then stays 1, which also makes Start_IA refuse
    // another charge.
    if (std::exchange(IE, 1) == 0) {
        start(time_charge());
    }
    ++TapCount;
}

// Scales by factors instead of to fixed sizes, so that overlapping pops cancel out: 1 goes to
// 1.25, 1.5625, 1.25 and back to 1.
Routine InfinityAttack::pop_score() {
    const Ref<Object> score = IA_Score_Label->object();
    score->set_scale(score->scale() * 5.0f / 4.0f);
    co_await seconds(0.1f);
    score->set_scale(score->scale() * 4.0f / 5.0f);
}

Routine InfinityAttack::time_charge() {
    co_await seconds(IA_Time);
    GameManager->onbutton = OnButton::On;
    show_charge(false);
    SkillAction();
    MainUI->UI_Ini();
}

// Both offsets are drawn from x1 to x2, and the explosion's are 80 times the projectile's: (2, -1)
// becomes (160, -80). Skill_FX needs at least one entry, as at(0) throws on an empty list.
void InfinityAttack::Skill_1_FX_SetActive() {
    constexpr int explosion_spread = 80;
    const int x = random().range(x1, x2);
    const int y = random().range(x1, x2);
    Object& projectile = spawn(*Skill_FX.at(0), *SkillStartPosition, {x, y, 0});
    projectile.set_layer(projectile_layer);
    Tween->OneMoveTween(projectile, *Bullet_Aim, 2.0f);
    spawn(*Explosion, *Explosion_Parent, {x * explosion_spread, y * explosion_spread, 0});
}

}  // namespace combat
