/*
 * Fills a card's pictures and stars from the values its callers pass, and on a press in the lobby
 * reports the card to the controller and opens the inventory.
 */
#include "combat_skills/character_icon.h"

#include "core/holders.h"
#include "core/items.h"
#include "core/table.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"

namespace combat_skills {

void CharacterIcon_Templet::describe(Description<CharacterIcon_Templet> type) {
    DECLARE(type, Frame, CharacterIcon_Sprite, CombatType, SkillIcon, Skill_Ob);
    DECLARE(type, Level_V, CardLeftTime, Star_1, Star_2, Star_3, Star_4, Star_5, Star_6, Star_7);
    DECLARE(type, CharacterIndex, DecOrder, CharacterInven, UI_MapScean, Press_InCombatIntroScene);
}

void CharacterIcon_Templet::show_character(const core::Row& character) {
    CharacterIcon_Sprite->try_set_picture(core::face_picture(character.text("CharacterID")));
    Frame->set_picture(core::rarity_picture(character.text("Rarity")));
    CombatType->set_picture(core::combat_type_picture(character.text("CombatType")));
}

void CharacterIcon_Templet::show_grade(int grade) {
    // The stars go in from first to seventh, so their place in the array stands for their number.
    core::show_stars(std::array{Star_1, Star_2, Star_3, Star_4, Star_5, Star_6, Star_7}, grade);
}

void CharacterIcon_Templet::Press_InCombatIntroScene() {
    // The controller hears of CharacterIndex before the inventory opens. Where no controller is
    // set, the inventory still opens.
    if (UI_MapScean) {
        UI_MapScean->send("Select_Character", CharacterIndex);
    }
    CharacterInven->show();
}

}  // namespace combat_skills
