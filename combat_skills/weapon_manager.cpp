/*
 * Builds the bar of owned weapons and keeps the weapon in hand in step with the icon in its
 * middle. Scrolling and changing are separate: `ChangeWeaponIcon` just moves the bar, and
 * `WeaponIcon_Position` notices on a later frame which icon has arrived and calls `Change_Weapon`.
 * That hides the old model and starts a routine that swaps it 0.3 seconds later.
 * `Weapon_List_InScene` and `WeaponIcon` run in parallel by position, and the first of them turns
 * a position into a table row.
 */
#include "combat_skills/weapon_manager.h"

#include <cmath>
#include <utility>

#include "combat/enemy.h"
#include "combat/game_manager.h"
#include "combat/infinity_attack.h"
#include "combat/main_ui.h"
#include "combat_skills/skill_manager.h"
#include "combat_skills/weapon_icon.h"
#include "core/game_mode.h"
#include "core/keys.h"
#include "core/parser.h"
#include "core/status_manager.h"
#include "core/tween.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/scroll_view.h"

namespace combat_skills {

using combat::OnWeaponAttack;

namespace {

/// An icon is in the middle of the bar when it is no further than this from it.
constexpr float middle_reach = 10;

Vec3 model_scale(int row) {
    constexpr int twin_daggers = 2;
    return row == twin_daggers ? Vec3{3600, 1800, 2160} : Vec3{360};
}

}  // namespace

void WeaponManager::describe(Description<WeaponManager> type) {
    DECLARE(type, Parser, StatusManager, Tween, GameManager, MainUI, InfinityAttack, Enemy,
            SkillManager);
    DECLARE(type, Weapon_List_InScene, WeaponIcon, WeaponIcon_Template, WeaponParent,
            WeaponIconScroll, WeaponIconScroll_Aim, WeaponIconScroll_Factor, Scroll_Foward,
            Foward_Right, CurrentWeaponIndex, ActiveWeaponIndex, StartWeapon, NextWeaponIndex,
            ReWeaponIndex, WeaponCounter, CounterUI_Ready);
    // `Set_StartWeapon` and `NextAnimWait` are started by name in this class, so renaming either
    // means changing the text passed to `start` too.
    DECLARE(type, MakeWeaponIcon, WeaponIcon_Position, Check_WeaponConter, ChangeWeaponIcon,
            Change_Weapon, Button_Right, Button_Left, Set_StartWeapon, NextAnimWait);
    DECLARE(type, Weapon_Model_Name, Weapon_Ob, Weapon_Ob_Parent, weaponaction, ispressedbutton,
            animation_playing, AttackButtonDown);
    DECLARE(type, Do_AttackButtonDown, Do_AttackButtonUP, Input_Button_AniLogic, Input_Attack,
            Hide_Weapon, Input_Ready);
}

void WeaponManager::on_create() {
    Parser = find<core::Parser>("Parser");
    StatusManager = find<core::StatusManager>("StatusManager");
}

void WeaponManager::on_start() {
    // Has to come first, because the model below and the routine look up positions in the lists
    // that this fills.
    MakeWeaponIcon();
    weaponaction = WeaponAction::Ready;
    GameManager->onweaponattack = OnWeaponAttack::On;
    // This is the model at `ActiveWeaponIndex`, which need not be the equipped weapon;
    // `Set_StartWeapon` scrolls to that one a moment later.
    make_model(Weapon_List_InScene.at(ActiveWeaponIndex));
    start("Set_StartWeapon");
    WeaponCounter = false;
}

void WeaponManager::on_frame() {
    if (AttackButtonDown) {
        weaponaction = WeaponAction::Attack;
        Input_Button_AniLogic();
        InfinityAttack->Infinity_Attack();
    }
    const float bar_x = WeaponIconScroll->object().position().x;
    // With a positive factor the bar's x falls as the position rises, so a smaller x than a frame
    // ago means a move to the higher positions. A bar at rest keeps the last direction.
    if (bar_x != Scroll_Foward) {
        Foward_Right = bar_x < Scroll_Foward;
    }
    Scroll_Foward = bar_x;
    // Runs once the direction is known, since the search for a replacement starts that way, and
    // before the counter check, which depends on the weapon chosen here.
    WeaponIcon_Position();
    Check_WeaponConter();
}

// The bar.

void WeaponManager::MakeWeaponIcon() {
    const std::string equipped = save().get(core::keys::Weapon_Equip);
    // Goes through the table backwards, so the last owned row gets position 0. With rows 0, 2 and
    // 5 owned, the list becomes 5, 2, 0.
    for (int row = Parser->Weapon_Base_List.size() - 1; row >= 0; --row) {
        const std::string& id = Parser->Weapon_Base_List[row].text("WeaponID");
        if (save().get(core::keys::owned(id)) == 0) {
            continue;
        }
        const int position = static_cast<int>(Weapon_List_InScene.size());
        Weapon_List_InScene.push_back(row);
        if (id == equipped) {
            StartWeapon = position;
            holds_equipped_ = true;
        }
        auto& icon = WeaponIcon_Template->copy(WeaponParent.get()).get<WeaponIconCombatScene>();
        WeaponIcon.emplace_back(icon);
        icon.WeaponImage->try_set_picture("Icon/weapon_" + std::to_string(row));
        icon.WeaponIconCombatScene_WeaponIndex = row;
        icon.WeaponScroll_Index = position;
        icon.show();
    }
    CurrentWeaponIndex = StartWeapon;
    WeaponParent->get<platform::Grid>().reposition();
}

Routine WeaponManager::Set_StartWeapon() {
    co_await seconds(0.2f);
    // When the equipped weapon is not on the bar, the bar stays where it is and just the name is
    // shown.
    if (holds_equipped_) {
        ChangeWeaponIcon(StartWeapon);
    }
    show_name(current_weapon().index());
}

void WeaponManager::WeaponIcon_Position() {
    const float bar_x = WeaponIconScroll->object().position().x;
    for (int position = 0; position < std::ssize(WeaponIcon); ++position) {
        const bool in_middle = is_in_middle(position, bar_x);
        WeaponIcon[position]->Ammo_Label->set_shown(in_middle);
        // A spent weapon is ignored while the bar is dragged or heading elsewhere. Otherwise a
        // scroll across it would take it in hand, and a spent current weapon would pull the bar
        // away from the player's finger. A weapon with uses is taken up even in passing.
        if (!in_middle || (!has_uses(position) && is_passing(position))) {
            continue;
        }
        if (position != CurrentWeaponIndex) {
            // Set before the change, so the next frame finds this icon already current and does
            // not start the change again.
            CurrentWeaponIndex = position;
            Change_Weapon(position);
        } else if (!has_uses(position) && GameManager->is_running()) {
            // During a pause it stays, so the taming game can throw even a spent flask.
            leave_spent_weapon();
        }
    }
}

bool WeaponManager::is_in_middle(int position, float bar_x) const {
    // A position is exactly in the middle when the bar stands at minus position times factor. With
    // a factor of 200, position 3 counts from -610 to -590, both ends included.
    return std::abs(bar_x + static_cast<float>(position) * WeaponIconScroll_Factor) <= middle_reach;
}

// True while the bar is under a finger or on its way to another position.
bool WeaponManager::is_passing(int position) const {
    // A bar that is still settling on this very icon is not passing it, and neither is one without
    // a destination, unless it is being dragged.
    const std::optional<Vec3> destination = WeaponIconScroll->spring_target();
    return WeaponIconScroll->is_dragged() ||
           (destination && !is_in_middle(position, destination->x));
}

void WeaponManager::leave_spent_weapon() {
    const std::optional<int> next = nearest_with_uses();
    if (!next) {
        GameManager->onweaponattack = OnWeaponAttack::Off;
        // `exchange` returns the old flag as it sets the new one, so the message goes out once
        // although this branch can run again on later frames.
        if (!std::exchange(told_all_spent_, true)) {
            MainUI->Send_CenterMassage("All weapons are spent");
        }
        return;
    }
    // Made current at once, so the bar's arrival starts no second change. Until then the spent
    // icon may still be in the middle, but the bar's destination lies elsewhere and
    // `WeaponIcon_Position` skips it. The icons in between are skipped too: the nearest weapon was
    // chosen, so they are all spent.
    CurrentWeaponIndex = *next;
    ChangeWeaponIcon(*next);
    Change_Weapon(*next);
    MainUI->Send_CenterMassage("No Ammo. Change Weapon");
}

// Widens the search one step at a time and tries the direction of the last move first. From
// position 2 of five, moving to the higher positions, it looks at 3, 1, 4 and 0. Empty when no
// other weapon has uses.
std::optional<int> WeaponManager::nearest_with_uses() const {
    const int onward = Foward_Right ? 1 : -1;
    for (int distance = 1; distance < std::ssize(WeaponIcon); ++distance) {
        for (const int direction : {onward, -onward}) {
            const int position = CurrentWeaponIndex + direction * distance;
            if (has_uses(position)) {
                return position;
            }
        }
    }
    return std::nullopt;
}

// The range is checked before the icon is read, so the search above may ask about positions off
// either end of the bar.
bool WeaponManager::has_uses(int position) const {
    return position >= 0 && position < std::ssize(WeaponIcon) && WeaponIcon[position]->CurAmmo > 0;
}

void WeaponManager::ChangeWeaponIcon(int position) {
    // The inverse of `is_in_middle`: with a factor of 150, position 2 sends the bar to x = -300.
    const Vec3 target{static_cast<float>(-position) * WeaponIconScroll_Factor, 0, 0};
    WeaponIconScroll->spring_to(target);
    WeaponIconScroll_Aim->set_position(target);
    Tween->OneMoveTween(WeaponIconScroll->object(), WeaponIconScroll_Aim, 0.2f);
}

void WeaponManager::Button_Right() {
    ChangeWeaponIcon(CurrentWeaponIndex + 1);
}

void WeaponManager::Button_Left() {
    ChangeWeaponIcon(CurrentWeaponIndex - 1);
}

const core::Row& WeaponManager::current_weapon() const {
    return Parser->Weapon_Base_List[Weapon_List_InScene.at(CurrentWeaponIndex)];
}

// The mode is read again only when the save has changed, as this runs every frame. The enemy is
// asked anew on each call in the tower, because the current weapon can change while the save does
// not.
bool WeaponManager::holds_counter() const {
    // A save's revision rises with every change, and it starts above 0.
    if (mode_seen_ != save().revision()) {
        in_tower_ = core::named_mode(save()) == core::GameMode::Tower;
        mode_seen_ = save().revision();
    }
    return in_tower_ && Enemy->is_countered_by(current_weapon().index());
}

void WeaponManager::Check_WeaponConter() {
    WeaponCounter = holds_counter();
}

// The weapon in hand.

void WeaponManager::Change_Weapon(int position) {
    const int row = Weapon_List_InScene.at(position);
    animation_playing = Animation_Playing::Off;
    weaponaction = WeaponAction::Hide;
    // The row travels with the routine, so the model and figures it brings in are those of the
    // weapon asked for here.
    start("NextAnimWait", row);
    CounterUI_Ready = false;
    show_name(row);
    SkillManager->Make_Skill_inWeapon_Info();
}

Routine WeaponManager::NextAnimWait(int row) {
    co_await seconds(0.3f);
    // Has to precede `make_model`, which overwrites the reference to the old model.
    Weapon_Ob->destroy();
    ActiveWeaponIndex = CurrentWeaponIndex;
    ispressedbutton = IsPressdButton::Off;
    weaponaction = WeaponAction::Ready;
    StatusManager->Make_Weapon_Info(Parser->Weapon_Base_List[row].text("WeaponID"));
    make_model(row);
    // Attacks come back once the new model exists. This also lifts the `Off` that was set when no
    // weapon had uses left.
    GameManager->onweaponattack = OnWeaponAttack::On;
}

void WeaponManager::make_model(int row) {
    // `Weapon_Model_Name` goes by table row, not by position, and `at` throws when it has no entry
    // for the row.
    const Object& original = engine().load_template("Weapon/" + Weapon_Model_Name.at(row));
    Weapon_Ob = original.copy(Weapon_Ob_Parent.get());
    Weapon_Ob->set_scale(model_scale(row));
}

void WeaponManager::show_name(int row) {
    MainUI->WeaponName->set_term("_Weapon_" + std::to_string(row));
}

void WeaponManager::Do_AttackButtonDown() {
    AttackButtonDown = true;
}

void WeaponManager::Do_AttackButtonUP() {
    AttackButtonDown = false;
}

void WeaponManager::Input_Button_AniLogic() {
    if (GameManager->onweaponattack == OnWeaponAttack::On) {
        ispressedbutton = IsPressdButton::On;
        // While the bar is at rest this stands, so a weapon spent by attacking is replaced from
        // the higher positions first.
        Foward_Right = true;
    }
}

void WeaponManager::Input_Attack() {
    weaponaction = WeaponAction::Attack;
}

void WeaponManager::Hide_Weapon() {
    weaponaction = WeaponAction::Hide;
}

void WeaponManager::Input_Ready() {
    weaponaction = WeaponAction::Ready;
}

}  // namespace combat_skills
