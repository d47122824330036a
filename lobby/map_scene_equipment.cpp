// The lobby's panel of the equipped weapon and pet.

#include <fmt/core.h>

#include "core/captions.h"
#include "core/pets.h"
#include "core/status_manager.h"
#include "core/vfx.h"
#include "core/wallet.h"
#include "core/weapons.h"
#include "lobby/ui_map_scean.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "rewards_shops/reward_text.h"

namespace lobby {

namespace keys = core::keys;

// Counts on a weapon being equipped, since unlike the pet it is not tested for `none`. Its level
// must be at least 1, because the table's rows begin at 0: level 1 reads row 0, and level 10 reads
// row 9.
void UI_MapScean::UIText_Start() {
    show_pet();
    const std::string weapon = save().get(keys::Weapon_Equip);
    const int level = save().get(keys::level(weapon));
    WeaponName->set_term(core::name_term(Parser->weapon(weapon).text("WeaponID")));
    WeaponLevel->set_text(std::to_string(level));
    Weapon_AttackPower->set_text(Parser->Weapon_Table_Base[level - 1].written("AttackPower"));
    show_weapon_prices(level);
    DisplayWeapon->set_picture(core::icon_picture(weapon));
    core::show_step(*WeaponSmelting, save().get(keys::smelting(weapon)));
}

void UI_MapScean::show_pet() {
    const std::string pet = save().get(keys::Pet_Equip);
    Nopet->set_shown(pet == core::none);
    // `none` has no row in the pet table, so the look-up below must not be reached with it. The
    // other pet fields keep what they held.
    if (pet == core::none) {
        return;
    }
    const core::Row& row = Parser->pet(pet);
    PetName->set_term(core::name_term(row.text("PetID")));
    PetImage->set_picture(core::icon_picture(pet));
    core::show_level(*PetLevel, core::pet_level(*Parser, pet));
    core::show_step(*PetSmelting, save().get(keys::smelting(pet)));
    VFX->show_skill_description(*Pet_SkillDescription, pet, row.text("ActiveSkill"));
}

// Takes the level to be left, not the one to be reached, so callers pass the level that the weapon
// has now.
void UI_MapScean::show_weapon_prices(int level) {
    WeaponLevelUPCost->set_text(std::to_string(core::iron_to_leave(*Parser, level)));
    WeaponLevelUPGold->set_text(std::to_string(core::gold_to_leave(*Parser, level)));
}

// Raises the equipped weapon by one level for iron. The top level is tested first, because
// `try_spend` already takes the price when it succeeds; in the other order a weapon at the top
// could be charged for nothing.
void UI_MapScean::Do_LevelUp() {
    const std::string weapon = save().get(keys::Weapon_Equip);
    int level = save().get(keys::level(weapon));
    if (level >= core::highest_weapon_level) {
        refuse("AlreadyMaxLevel");
    } else if (!core::try_spend(save(), keys::Iron, core::iron_to_leave(*Parser, level))) {
        refuse("NotEnoughIron");
    } else {
        StatusManager->Make_Weapon_Info(weapon);
        StatusManager->Make_WeaponAttackPower_Final();
        save().set(keys::level(weapon), ++level);
        play("reward/level_up");
        start(VFX->BiggerAndBack(DisplayWeapon->object()));
    }
    // Reached after a refusal too, when it merely writes the same level again. After a success
    // `level` is already the new one: from 4, the price of leaving 4 is paid, 5 is saved, and the
    // panel shows 5 with the price of leaving 5.
    core::show_level(*WeaponLevel, level);
    WeaponSmelting->set_text(fmt::format("+{}", save().get(keys::smelting(weapon))));
    // Makes the figures again now that the new level is saved, since `WeaponAttack_Base` is read
    // right after.
    StatusManager->Make_Weapon_Info(weapon);
    Weapon_AttackPower->set_text(std::to_string(StatusManager->WeaponAttack_Base));
    show_weapon_prices(level);
}

// The same step for gold instead of iron, shown by an overlay. It does not rewrite the panel's own
// labels.
void UI_MapScean::LevelUPWeapon() {
    const std::string weapon = save().get(keys::Weapon_Equip);
    const int level = save().get(keys::level(weapon));
    if (level >= core::highest_weapon_level) {
        refuse_with_text("Max Level");
    } else if (!core::try_spend(save(), keys::Gold, core::gold_to_leave(*Parser, level))) {
        refuse_with_text("Not Enough Gold");
    } else {
        // The overlay measures the gain against the figures that the store holds.
        StatusManager->Make_Weapon_Info(weapon);
        save().set(keys::level(weapon), level + 1);
        // `level` still holds the old value here, so the overlay is handed the raised one.
        start(Reward_Text->On_WeaponSmelting(weapon, level + 1));
    }
}

}  // namespace lobby
