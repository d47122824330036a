/*
 * Runs the pet screen: it picks the pet to open with, lists the owned ones, fills the card and
 * handles the two buttons. Pressing a tile puts its row in PetIndex and shows that pet at once;
 * after that, on_frame refills the card when the save, the list or the row has changed.
 * Show_SelectedPet saves the shown pet's id under keys::SelectedPet, and the buttons act on that
 * saved id, so a pet must have been shown before they are used. Pet_Exist holds back both the
 * frame and the buttons when no pet is owned.
 */
#include "collections/pet_inven.h"

#include <optional>

#include "collections/captions.h"
#include "core/captions.h"
#include "core/items.h"
#include "core/parser.h"
#include "core/skills.h"
#include "core/status_manager.h"
#include "core/vfx.h"
#include "platform/animation/animator.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/render/model.h"
#include "platform/scene/describe.h"
#include "rewards_shops/reward_text.h"

namespace collections {
namespace {

/// The equipped pet's row, or else the first owned one; nothing when no pet is owned.
std::optional<int> opening_row(const platform::SaveStore& save, const core::Table& pets) {
    const std::string equipped = save.get(keys::Pet_Equip);
    std::optional<int> opening;
    for (int row = 0; row < pets.size(); ++row) {
        const std::string id = core::pet_id(row);
        // The first owned row is taken, and after that only the equipped pet can replace it. With
        // rows 1, 3 and 5 owned and 3 equipped, the result goes from 1 to 3 and stays there. An
        // equipped pet that is not owned is passed over.
        if (save.get(keys::owned(id)) > 0 && (!opening || id == equipped)) {
            opening = row;
        }
    }
    return opening;
}

}  // namespace

void Pet_Inven::describe(Description<Pet_Inven> type) {
    ItemScreen::describe(type);
    DECLARE(type, PetIndex, BeforePetID, Pet_Exist, NoPetYet, Pet_View, SelectPetImage,
            Figure_Templet, Figure_Stand, PetName, CurLv, Level_V, AttackDamage, ActiveSkill_Icon,
            ActiveSkill_Name, ActiveSkill_Description, PassiveSkill_Icon, PassiveSkill_Name,
            PassiveSkill_Description, EvolutionCost_T);
    DECLARE(type, Show_SelectedPet, Show_SelectedPetImage, Start_Show_SelectedPet, Do_Equip,
            Do_Smelting);
}

void Pet_Inven::on_start() {
    const std::optional<int> row = opening_row(save(), Parser->Pet_Base);
    Pet_Exist = row.has_value();
    NoPetYet->set_shown(!Pet_Exist);
    Pet_View->set_shown(Pet_Exist);
    if (Pet_Exist) {
        PetIndex = *row;
        // The tiles must exist before the pet is shown, since showing it looks up its tile to
        // highlight it.
        Rebuild_List();
        Start_Show_SelectedPet(PetIndex);
    }
}

void Pet_Inven::on_frame() {
    if (Pet_Exist && card_is_stale(PetIndex)) {
        // Refills the card but leaves the picture and the figure alone, so a change in the save
        // does not put a new model on the stand.
        Show_SelectedPet(PetIndex);
    }
}

// The list.

void Pet_Inven::Make_AllItem_UIAsset() {
    const std::string equipped = save().get(keys::Pet_Equip);
    for (const core::Row& pet : Parser->Pet_Base) {
        if (const std::string& id = pet.text("PetID"); save().get(keys::owned(id)) != 0) {
            Make_Item_UIAsset(id, pet.index(), id == equipped);
        }
    }
}

void Pet_Inven::Make_Item_UIAsset(const std::string& PetID, int row, bool Pet_Equip) {
    StatusManager->Pet_Info(PetID);
    // Read straight after Pet_Info, because the next pet's call replaces the value.
    const int level = StatusManager->PetLevel;
    // add_tile gives the common part of the tile. The pet's own fields are on Pet_ItemObject,
    // which Item_Templet must therefore carry.
    auto& tile = add_tile(PetID, row, level, Pet_Equip).object().get<Pet_ItemObject>();
    tile.PetIndex = row;
    core::show_step(*tile.Evolution, save().get(keys::smelting(PetID)));
}

// The card.

void Pet_Inven::Show_SelectedPet(int row) {
    const core::Row& pet = Parser->Pet_Base[row];
    const std::string& id = pet.text("PetID");
    // Has to come before the level and the damage are read below, as both are StatusManager's
    // values for the pet last asked about.
    StatusManager->Pet_Info(id);
    save().set(keys::SelectPet, id);
    const int step = save().get(keys::smelting(id));

    show_name(*PetName, id, step);
    core::show_level(*CurLv, StatusManager->PetLevel);
    core::show_level(*Level_V, StatusManager->PetLevel);
    show_number(*AttackDamage, StatusManager->Pet_Damage);
    show_skill(id, pet.text("ActiveSkill"), *ActiveSkill_Icon, *ActiveSkill_Name,
               *ActiveSkill_Description);
    show_skill(id, pet.text("PassiveSkill"), *PassiveSkill_Icon, *PassiveSkill_Name,
               *PassiveSkill_Description);
    show_upgrade_offer(*EvolutionCost_T, step);
    Equipped_Mark->set_shown(id == save().get(keys::Pet_Equip));

    // Also sets BeforePetID to this id, so that the next call knows which tile to darken.
    move_highlight(BeforePetID, id);
    save().set(keys::SelectedPet, id);
}

void Pet_Inven::show_skill(const std::string& pet_id, const std::string& skill, Image& icon,
                           Label& name, Label& description) {
    icon.try_set_picture(core::skill_picture(skill));
    VFX->show_skill_name(name, skill);
    // Reads back the name that was just put in the label and appends the level: "Bite" at level 3
    // becomes "Bite   Lv.3". As the name is written afresh on each refill, the levels do not pile
    // up.
    name.set_text(fmt::format("{}   Lv.{}", name.text(), core::shown_skill_level(save(), pet_id)));
    VFX->show_skill_description(description, pet_id, skill);
}

void Pet_Inven::Show_SelectedPetImage(int row) {
    SelectPetImage->try_set_picture(core::icon_picture(core::pet_id(row)));
    // Clears the stand first, so that one figure stands there. Do_Equip looks for its animator
    // below this same object.
    DeleteAllchilds(Figure_Stand);
    Object& figure = Figure_Templet->copy(Figure_Stand.get());
    figure.get_downward<platform::Model>().set_file(core::pet_model(row));
    // Shown only once the model file is set, so the figure does not appear with the template's own
    // model.
    figure.show();
}

void Pet_Inven::Start_Show_SelectedPet(int row) {
    Show_SelectedPet(row);
    Show_SelectedPetImage(row);
}

// The buttons.

void Pet_Inven::Do_Equip() {
    if (Pet_Exist) {
        equip(keys::Pet_Equip, save().get(keys::SelectedPet));
        // The figure plays this even when the pet was already equipped, a case in which equip()
        // itself does not celebrate.
        Figure_Stand->get_downward<platform::Animator>().set_trigger("GoAttack");
    }
}

void Pet_Inven::Do_Smelting() {
    using Overlays = rewards_shops::Reward_Text;
    if (Pet_Exist) {
        // The braces build an UpgradeKind that refers to pet_evolutions and lives until the call
        // returns. That is long enough, as attempt_upgrade reads it before returning and does not
        // keep it.
        attempt_upgrade(
            {pet_evolutions, &Overlays::On_PetEvolution, &Overlays::On_PetEvolution_Fail},
            save().get(keys::SelectedPet));
    }
}

void Pet_ItemObject::describe(Description<Pet_ItemObject> type) {
    ItemTile::describe(type);
    DECLARE(type, Pet_Inven, Evolution, PetIndex);
    DECLARE(type, Display_Pet);
}

void Pet_ItemObject::Display_Pet() {
    // Without this the screen would keep the old row, and the next refill in on_frame would bring
    // the previous pet back to the card.
    Pet_Inven->PetIndex = PetIndex;
    Pet_Inven->Start_Show_SelectedPet(PetIndex);
}

}  // namespace collections
