#pragma once

#include "combat_skills/forward.h"

namespace combat_skills {

/// One card of the deck, as the battle and the lobby show it. Its look is `parts/deck_card.xml`.
class CharacterIcon_Templet : public Behaviour {
public:
    static void describe(Description<CharacterIcon_Templet> type);

    Ref<Image> Frame, CharacterIcon_Sprite, CombatType;

    // In battle.
    Ref<Image> SkillIcon;
    /// Shown while the card's skill has time left.
    Ref<Object> Skill_Ob;

    // In the lobby.
    Ref<Label> Level_V, CardLeftTime;
    Ref<Object> Star_1, Star_2, Star_3, Star_4, Star_5, Star_6, Star_7;
    int CharacterIndex = 0;
    int DecOrder = 0;
    Ref<Object> CharacterInven;
    /// The lobby's controller, which is told whose card was pressed.
    Ref<Object> UI_MapScean;

    /// Shows the face, the rarity and the combat type of a row of the character table.
    void show_character(const core::Row& character);
    void show_grade(int grade);
    void Press_InCombatIntroScene();
};

}  // namespace combat_skills
