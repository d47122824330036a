#pragma once

#include "collections/item_screen.h"

namespace collections {

/// The weapon screen: levels a weapon for iron, upgrades it for prism, and equips it.
class Weapon_Inven : public ItemScreen {
public:
    static void describe(Description<Weapon_Inven> type);

    /// The row on the card.
    int WeaponIndex = 0;
    /// The highlighted tile's weapon.
    std::string BeforeWeaponID;
    /// Seconds for each half of the card's slide.
    float TweenTime = 0;

    Ref<platform::Grid> uigrid;
    Ref<Image> SelectWeaponImage;
    Ref<Label> WeaponName;
    Ref<Label> Level_V;
    Ref<Label> AttackDamage;
    Ref<Object> AttackDamage_Arrow;
    Ref<Label> AttackSpeed;
    Ref<Label> Accuracy;
    Ref<Label> Ammo;
    Ref<Label> TypeValue;
    Ref<Image> SkillIcon;
    Ref<Label> SkillName;
    Ref<Label> SkillLevel;
    Ref<Label> SkillDescription;
    Ref<Label> Smelting_Cost_T;
    Ref<Label> LevelUP_Cost;
    // The card, where it rests and where it slides to.
    Ref<Object> BottomSide;
    Ref<Object> BottomBasic;
    Ref<Object> BottomSide_Left;

    void Make_AllItem_UIAsset() override;
    void Make_Item_UIAsset(const std::string& WeaponID, int row, bool Weapon_Equip);
    void Show_SelectedWeapon(int row);
    /// Also slides the card out and back, changing its picture in between.
    void Start_Show_SelectedWeapon(int row);
    void Tween(Ref<Object> Target, Ref<Object> Basic, Ref<Object> Aim, float seconds_each_way);

    void Do_LevelUp();
    void Do_Equip();
    void Do_Smelting();

private:
    void on_start() override;
    void on_frame() override;

    Routine change_picture(int row);
    const std::string& weapon_id(int row) const;
};

/// A weapon's tile.
class WeaponItem_Object : public ItemTile {
public:
    static void describe(Description<WeaponItem_Object> type);

    Ref<collections::Weapon_Inven> Weapon_Inven;
    Ref<Label> Smelting_T;
    int WeaponIndex = 0;

    void Display_Weapon();
};

}  // namespace collections
