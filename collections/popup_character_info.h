#pragma once

#include <array>

#include "collections/collection_screen.h"
#include "core/items.h"

namespace collections {

class Character_Inven;

/// The window of one owned hero: raises its level for gold, its skill by copies and its upgrade
/// step for prism. Its own object stays shown, so that a result overlay can find it.
class Popup_CharacterInfo : public UpgradeScreen {
public:
    static void describe(Description<Popup_CharacterInfo> type);

    // The hero on show.
    int CharacterIndex = 0;
    std::string CharacterID;
    int Grade = 0;
    int CharacterLevel = 0;
    int Character_MaxLv = 0;
    int SmeltingLevel = 0;
    std::string SkillID;
    int Skill_Level = 0;
    // What the next of each takes: gold, copies and prism.
    int LevelUPCost = 0;
    int SkillUPCost = 0;
    int SmeltingCost = 0;

    Ref<collections::Character_Inven> Character_Inven;
    /// The window.
    Ref<Object> PoP;
    Ref<Object> Grid;
    /// The button that starts placing the hero.
    Ref<Object> Use_In;
    Ref<Object> InDeck_Notice;

    Ref<Label> CharacterName;
    Ref<Label> CharacterDescription;
    Ref<Image> CharacterImage;
    Ref<Image> Rarity_Frame;
    Ref<Image> CombatType;
    std::array<Ref<Object>, core::highest_grade> Star;
    Ref<Label> Lv;
    Ref<Label> MaxLv;

    Ref<Label> HP;
    Ref<Label> DPS;
    Ref<Label> Accuracy;
    Ref<Label> PotionHealing;
    Ref<Label> GoldPerTap;
    Ref<Label> Luck;
    Ref<Object> HP_Arrow;
    Ref<Object> Attack_Arrow;
    Ref<Object> Accuracy_Arrow;
    Ref<Object> Heal_Arrow;
    Ref<Object> Gold_Arrow;

    Ref<Object> Skill_Ob;
    Ref<Object> NoSkill_Notice;
    Ref<Object> SkillIcon_Ob;
    Ref<Image> SkillIcon;
    Ref<Label> SkillName;
    Ref<Label> Skill_Description;
    Ref<Label> CharacterSkillLv;

    Ref<Label> LevelUPCost_T;
    Ref<Label> SkillUPCost_T;
    Ref<Label> SmeltingCost_T;

    /// Opens the window, or refills it, for the screen's `SelectCharacterIndex`.
    void Set_Status();
    void Close_Window();
    /// Closes the window and sets the hero's card floating.
    void Set_Before_Equip_Character();
    void Do_LevelUp();
    void Do_SkillUP();
    void Do_Smelting();

private:
    /// A figure that a level raises, and the arrow that says so.
    struct RisingFigure {
        Ref<Label> label;
        Ref<Object> arrow;
    };

    std::array<RisingFigure, 5> rising_figures() const;
    void show_portrait(const core::Row& character);
    void show_figures();
    void show_level_and_cost();
    void show_skill();
    void put_away();

    int level_up_cost() const;
    /// The copies that must be owned, in all, to go beyond a skill level.
    int copies_to_leave(int skill_level) const;
};

}  // namespace collections
