/*
 * Runs the weapon screen: a list of tiles for the owned weapons and a card for the chosen one.
 * Pressing a tile sets `WeaponIndex` and redraws the card, and the card's weapon is also written
 * to the save under `SelectedWeapon`. The level, equip and upgrade buttons take their weapon from
 * that key, not from `WeaponIndex`, so the card has to be drawn before they act on a new choice.
 * `on_frame` redraws the card whenever it has gone stale.
 */
#include "collections/weapon_inven.h"

#include <algorithm>

#include "collections/captions.h"
#include "core/captions.h"
#include "core/formats.h"
#include "core/items.h"
#include "core/parser.h"
#include "core/skills.h"
#include "core/status_manager.h"
#include "core/vfx.h"
#include "core/wallet.h"
#include "core/weapons.h"
#include "platform/animation/tweens.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"
#include "platform/widgets/grid.h"
#include "rewards_shops/reward_text.h"

namespace collections {
namespace {

/// Row 0 is the taming flask, which is not for fighting.
constexpr int first_listed_row = 1;

}  // namespace

void Weapon_Inven::describe(Description<Weapon_Inven> type) {
    ItemScreen::describe(type);
    DECLARE(type, WeaponIndex, BeforeWeaponID, TweenTime, uigrid, SelectWeaponImage, WeaponName,
            Level_V, AttackDamage, AttackDamage_Arrow, AttackSpeed, Accuracy, Ammo, TypeValue,
            SkillIcon, SkillName, SkillLevel, SkillDescription, Smelting_Cost_T, LevelUP_Cost,
            BottomSide, BottomBasic, BottomSide_Left);
    DECLARE(type, Show_SelectedWeapon, Start_Show_SelectedWeapon, Do_LevelUp, Do_Equip, Do_Smelting,
            Send_CenterMassage);
}

void Weapon_Inven::on_start() {
    Make_AllItem_UIAsset();
    // The tiles must exist before the grid can place them, and be placed before `scroll_to` below
    // looks for one.
    uigrid->reposition();
    const std::string equipped = save().get(keys::Weapon_Equip);
    // An equipped weapon at row 0 is not in the list, so the card opens on row 1 instead; an index
    // of 7 stays 7.
    WeaponIndex = std::max(save().get(keys::index(equipped)), first_listed_row);
    Start_Show_SelectedWeapon(WeaponIndex);
    scroll_to(weapon_id(WeaponIndex));
}

void Weapon_Inven::on_frame() {
    if (card_is_stale(WeaponIndex)) {
        // Redraws in place. `Start_Show_SelectedWeapon` would slide the card on each refresh.
        Show_SelectedWeapon(WeaponIndex);
    }
}

const std::string& Weapon_Inven::weapon_id(int row) const {
    return Parser->Weapon_Base_List[row].text("WeaponID");
}

// The list.

void Weapon_Inven::Make_AllItem_UIAsset() {
    const std::string equipped = save().get(keys::Weapon_Equip);
    // Goes from the last row to the first, so weapons from later rows get their tiles earlier. A
    // weapon with no owned copies gets none.
    for (int row = Parser->Weapon_Base_List.size() - 1; row >= first_listed_row; --row) {
        if (const std::string& id = weapon_id(row); save().get(keys::owned(id)) != 0) {
            Make_Item_UIAsset(id, row, id == equipped);
        }
    }
}

void Weapon_Inven::Make_Item_UIAsset(const std::string& WeaponID, int row, bool Weapon_Equip) {
    const int level = save().get(keys::level(WeaponID));
    auto& tile = add_tile(WeaponID, row, level, Weapon_Equip).object().get<WeaponItem_Object>();
    // The tile keeps its row because `Display_Weapon` has nothing else to tell it which weapon was
    // pressed.
    tile.WeaponIndex = row;
    core::show_step(*tile.Smelting_T, save().get(keys::smelting(WeaponID)));
}

// The card.

void Weapon_Inven::Show_SelectedWeapon(int row) {
    const core::Row& weapon = Parser->Weapon_Base_List[row];
    const std::string& id = weapon_id(row);
    save().set(keys::SelectWeapon, id);
    const int step = save().get(keys::smelting(id));
    const int level = save().get(keys::level(id));
    // Fills the `*_Base` figures that the labels below read, so it has to come before them.
    StatusManager->Make_Weapon_Info(id);

    show_name(*WeaponName, id, step);
    show_number(*AttackDamage, StatusManager->WeaponAttack_Base);
    AttackSpeed->set_text(core::two_decimals(StatusManager->WeaponSpeed_Base) +
                          core::attack_speed_unit);
    show_number(*Accuracy, StatusManager->Accuracy_Weapon_Base);
    Ammo->set_text(out_of(save().get(keys::durability(id)), weapon.number("DurabilityMax")));
    TypeValue->set_term(core::weapon_type_term(weapon.text("CounterType")));

    const std::string& skill = weapon.text("Skill_ID");
    SkillIcon->try_set_picture(core::skill_picture(skill));
    VFX->show_skill_name(*SkillName, skill);
    VFX->show_skill_description(*SkillDescription, id, skill);
    core::show_level(*SkillLevel, core::shown_skill_level(save(), id));

    show_upgrade_offer(*Smelting_Cost_T, step);
    Level_V->set_text(fmt::format("Lv. {}", level));
    show_number(*LevelUP_Cost, core::iron_to_leave(*Parser, level));
    Equipped_Mark->set_shown(id == save().get(keys::Weapon_Equip));

    move_highlight(BeforeWeaponID, id);
    // `SelectedWeapon` is what the buttons act on. Row 0 can be drawn on the card but is never
    // stored there, so it cannot be levelled or equipped through them.
    if (row >= first_listed_row) {
        save().set(keys::SelectedWeapon, id);
    }
}

void Weapon_Inven::Start_Show_SelectedWeapon(int row) {
    Show_SelectedWeapon(row);
    start(change_picture(row));
    Tween(BottomSide, BottomBasic, BottomSide_Left, TweenTime);
}

// Waits as long as the first half of the slide takes, so the picture changes when the card is
// farthest out. With a `TweenTime` of 0.3 the card leaves for 0.3 seconds, gets its new picture
// and takes another 0.3 to return.
Routine Weapon_Inven::change_picture(int row) {
    co_await seconds(TweenTime);
    SelectWeaponImage->try_set_picture(core::icon_picture(weapon_id(row)));
}

// Both ends come from marker objects and not from where the target happens to be. A slide begun
// while another is under way therefore still ends at `Basic`, and the card does not drift.
void Weapon_Inven::Tween(Ref<Object> Target, Ref<Object> Basic, Ref<Object> Aim,
                         float seconds_each_way) {
    platform::tween::move(*Target, Aim->position(), seconds_each_way)
        .then(platform::tween::move(*Target, Basic->position(), seconds_each_way))
        .play();
}

// The buttons.

void Weapon_Inven::Do_LevelUp() {
    constexpr float swelling = 0.4f;
    const std::string id = save().get(keys::SelectedWeapon);
    const int level = save().get(keys::level(id));
    if (level >= core::highest_weapon_level) {
        refuse("AlreadyMaxLevel");
        return;
    }
    // Checked after the level cap, so a weapon that cannot rise costs no iron. The price is the
    // one for leaving the current level.
    if (!core::try_spend(save(), keys::Iron, core::iron_to_leave(*Parser, level))) {
        refuse("NotEnoughIron");
        return;
    }
    save().set(keys::level(id), level + 1);
    start(VFX->Bigger_Status(AttackDamage, AttackDamage_Arrow, swelling));
    celebrate("reward/level_up");
    // The tiles get their level when they are made, so the list is built again once the new level
    // is in the save.
    Rebuild_List();
}

void Weapon_Inven::Do_Equip() {
    equip(keys::Weapon_Equip, save().get(keys::SelectedWeapon));
}

void Weapon_Inven::Do_Smelting() {
    using Overlays = rewards_shops::Reward_Text;
    const std::string id = save().get(keys::SelectedWeapon);
    // The overlay measures the gains from these figures.
    StatusManager->Make_Weapon_Info(id);
    attempt_upgrade(
        {weapon_upgrades, &Overlays::On_WeaponSmelting, &Overlays::On_WeaponSmelting_Fail}, id);
}

void WeaponItem_Object::describe(Description<WeaponItem_Object> type) {
    ItemTile::describe(type);
    DECLARE(type, Weapon_Inven, Smelting_T, WeaponIndex);
    DECLARE(type, Display_Weapon);
}

void WeaponItem_Object::Display_Weapon() {
    // Must change together with the card: `on_frame` redraws from `WeaponIndex`, and an old value
    // there would bring the previous weapon back.
    Weapon_Inven->WeaponIndex = WeaponIndex;
    Weapon_Inven->Start_Show_SelectedWeapon(WeaponIndex);
}

}  // namespace collections
