// The weapons that the story gives, and the lobby's windows about a new weapon or pet.

#include "core/formats.h"
#include "core/game_mode.h"
#include "core/keys.h"
#include "core/online.h"
#include "core/parser.h"
#include "core/scenes.h"
#include "core/status_manager.h"
#include "core/vfx.h"
#include "lobby/ui_map_scean.h"
#include "platform/render/image.h"
#include "platform/render/label.h"

namespace lobby {

namespace keys = core::keys;

namespace {

/// Given for the first stage. The rows after it are given for the chapters, in order.
constexpr char first_gift[] = "Weapon_5";
// Chapter 1 gives row 6 and chapter 11 gives row 16, so the weapon table must reach at least that
// far.
constexpr int first_gift_row = 5;
constexpr int chapters_with_a_gift = 11;

/// Gives and equips a weapon unless the player has it already, and says whether it did.
bool give_weapon(platform::SaveStore& save, const std::string& id) {
    // The test keeps later visits to the lobby from equipping the gift again over a weapon that
    // the player has chosen since.
    if (save.get(keys::owned(id)) > 0) {
        return false;
    }
    save.set(keys::owned(id), 1);
    save.set(keys::Weapon_Equip, id);
    return true;
}

}  // namespace

void UI_MapScean::Check_NewWeapon() {
    // Stages count from 0, so one more than the last cleared is how many are done. With five to a
    // chapter, a last stage of 9 makes 10 stages and 2 chapters, which gives row 7.
    const int stages = last_cleared_stage() + 1;
    const int chapters = stages / core::stages_per_chapter;
    // Zero stages also divide evenly, so without the lower bound a new player would count as
    // having finished a chapter.
    if (stages % core::stages_per_chapter == 0 && chapters >= 1 &&
        chapters <= chapters_with_a_gift) {
        const int row = first_gift_row + chapters;
        // Must come before the window is written, since `Write_NewWeaponText` finds its weapon
        // through this key.
        save().set(keys::NewWeaponIndex, row);
        if (give_weapon(save(), Parser->Weapon_Base_List[row].text("WeaponID"))) {
            Weapon_Window->show();
            Write_NewWeaponText();
        }
        // Reported whether or not the weapon was new to the player.
        core::report_achievement(engine(), core::achievement::stage_weapon);
    }
    // This gift is equipped without a window.
    if (stages == 1) {
        give_weapon(save(), first_gift);
    }
}

void UI_MapScean::Write_NewWeaponText() {
    const core::Row& row = Parser->Weapon_Base_List[save().get(keys::NewWeaponIndex)];
    const std::string& id = row.text("WeaponID");
    WeaponWindow_WeaponName->set_term(core::name_term(id));
    WeaponWindow_Level->set_text(std::to_string(save().get(keys::level(id))));

    // Loads this weapon's figures into the shared `StatusManager`, from which the next lines read.
    // Another weapon's call in between would replace them. Durability alone comes straight from
    // the table row.
    StatusManager->Make_Weapon_Info(id);
    WeaponWindow_AP->set_text(std::to_string(StatusManager->WeaponAttack_Base));
    WeaponWindow_AttackSpeed->set_text(core::short_decimal(StatusManager->WeaponSpeed_Base) +
                                       core::attack_speed_unit);
    WeaponWindow_Accuracy->set_text(std::to_string(StatusManager->Accuracy_Weapon_Base));
    WeaponWindow_Durability->set_text(row.written("DurabilityMax"));
    WeaponWindow_Type->set_term(core::weapon_type_term(row.text("CounterType")));

    WeaponWindow_SkillName->set_term(core::name_term(row.text("Skill_ID")));
    VFX->show_skill_description(*WeaponWindow_SkillDescription, id, row.text("Skill_ID"));
    WeaponWindow_Image->set_picture(core::icon_picture(id));
}

void UI_MapScean::Close_GetWeapon() {
    Weapon_Window->hide();
}

void UI_MapScean::Go_WeaponScene() {
    Close_GetWeapon();
    core::leave_for(engine(), core::scenes::weapons);
}

void UI_MapScean::Check_NewPet() {
    if (save().get(keys::Get_NewPet)) {
        // The news is cleared before anything else, so it is told at most once, even when the pet
        // turns out to be unknown.
        save().set(keys::Get_NewPet, false);
        // The backup carries the news but not which pet it was, so a restored save may not know.
        if (save().has(keys::NewPetIndex) &&
            Parser->Pet_Base.has_row(save().get(keys::NewPetIndex))) {
            Write_NewPetText();
            Pet_Window->show();
        }
    }
}

// Looks the row up without testing it, so the caller must first make sure, as `Check_NewPet` does,
// that the number is saved and the table has such a row.
void UI_MapScean::Write_NewPetText() {
    const core::Row& row = Parser->Pet_Base[save().get(keys::NewPetIndex)];
    const std::string& id = row.text("PetID");
    PetWindow_PetName->set_term(core::name_term(id));
    PetWindow_ActiveSkillName->set_term(core::name_term(row.text("ActiveSkill")));
    PetWindow_PassiveSkillName->set_term(core::name_term(row.text("PassiveSkill")));
    VFX->show_skill_description(*PetWindow_ActiveSkillDescription, id, row.text("ActiveSkill"));
    VFX->show_skill_description(*PetWindow_PassiveSkillDescription, id, row.text("PassiveSkill"));
    PetWindow_PetImage->set_picture(core::icon_picture(id));
}

void UI_MapScean::Close_PetGet() {
    Pet_Window->hide();
}

void UI_MapScean::Go_PetScene() {
    Close_PetGet();
    core::leave_for(engine(), core::scenes::pets);
}

}  // namespace lobby
