#pragma once

#include "collections/item_screen.h"

namespace collections {

/// The pet screen: evolves a pet for prism and equips it. Its level comes from taming alone.
class Pet_Inven : public ItemScreen {
public:
    static void describe(Description<Pet_Inven> type);

    /// The row on the card.
    int PetIndex = 0;
    /// The highlighted tile's pet.
    std::string BeforePetID;
    /// Whether any pet is owned.
    bool Pet_Exist = false;

    Ref<Object> NoPetYet;
    /// The card, the buttons and the list, which `NoPetYet` replaces.
    Ref<Object> Pet_View;
    Ref<Image> SelectPetImage;
    /// Copied onto the stand, and given the pet's model.
    Ref<Object> Figure_Templet;
    Ref<Object> Figure_Stand;
    Ref<Label> PetName;
    Ref<Label> CurLv;
    Ref<Label> Level_V;
    Ref<Label> AttackDamage;
    Ref<Image> ActiveSkill_Icon;
    Ref<Label> ActiveSkill_Name;
    Ref<Label> ActiveSkill_Description;
    Ref<Image> PassiveSkill_Icon;
    Ref<Label> PassiveSkill_Name;
    Ref<Label> PassiveSkill_Description;
    Ref<Label> EvolutionCost_T;

    void Make_AllItem_UIAsset() override;
    void Make_Item_UIAsset(const std::string& PetID, int row, bool Pet_Equip);
    void Show_SelectedPet(int row);
    void Show_SelectedPetImage(int row);
    void Start_Show_SelectedPet(int row);

    void Do_Equip();
    void Do_Smelting();

private:
    void on_start() override;
    void on_frame() override;

    void show_skill(const std::string& pet_id, const std::string& skill, Image& icon, Label& name,
                    Label& description);
};

/// A pet's tile.
class Pet_ItemObject : public ItemTile {
public:
    static void describe(Description<Pet_ItemObject> type);

    Ref<collections::Pet_Inven> Pet_Inven;
    Ref<Label> Evolution;
    int PetIndex = 0;

    void Display_Pet();
};

}  // namespace collections
