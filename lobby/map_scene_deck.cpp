// The lobby's four deck slots.

#include "combat_skills/character_icon.h"
#include "core/captions.h"
#include "core/deck_slots.h"
#include "core/formats.h"
#include "core/parser.h"
#include "core/stamina.h"
#include "lobby/ui_map_scean.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/services/clock.h"

namespace lobby {

namespace keys = core::keys;
using combat_skills::CharacterIcon_Templet;

namespace {
constexpr Vec3 face_scale{52, 52, 1};
}

void UI_MapScean::MakeDec() {
    for (int slot = 0; slot < core::deck_size; ++slot) {
        DeleteAllchilds(Dec[slot]);
        // `id` refers to the element of `CharacterID` just assigned, so it stays valid for the
        // rest of the pass.
        const std::string& id = CharacterID[slot] = save().get(keys::deck(slot));
        // Only a slot that is both empty and still closed shows the needed level; a filled one
        // never does.
        NeedLevelText[slot]->set_shown(id == core::none &&
                                       !core::is_slot_open(slot, last_cleared_stage()));
        if (id == core::none) {
            continue;
        }
        Dec[slot] = Ins->copy(&*Dec_Parent[slot]);
        Dec[slot]->set_scale(1);
        Dec[slot]->set_position(Vec3{0});

        const core::Row& character = Parser->character(id);
        auto& icon = Dec[slot]->get<CharacterIcon_Templet>();
        icon.show_character(character);
        icon.show_grade(character.number("Grade"));
        icon.CharacterIcon_Sprite->object().set_scale(face_scale);
        icon.DecOrder = slot;
        icon.CharacterIndex = character.index();
        core::show_level(*icon.Level_V, save().get(keys::level(id)));
    }
}

// Keeps a row number, though the field's name speaks of an identifier.
void UI_MapScean::Select_Character(int row) {
    SelcetCharacterID = row;
}

void UI_MapScean::Open_Character_Info() {
    Character_Info->show();
}

void UI_MapScean::Close_Character_Info() {
    Character_Info->hide();
}

// The character's details go with the inventory, so they cannot stay open on their own.
void UI_MapScean::Close_CharacterInven() {
    CharacterInven->hide();
    Close_Character_Info();
}

// Sets the moment from which `CheckCardUseTime` counts for this slot.
void UI_MapScean::CheckStartCardUseTime(int slot) {
    StartCardUseTime_DataTime.at(slot) = engine().clock().now();
}

// Counts up from each slot's stamp, so `LeftTime` holds seconds gone by, not seconds left. It is
// one field for all slots: with slots 0 and 2 filled, it ends with the value of slot 2. A filled
// slot must already have its icon, so `MakeDec` has to run after the saved deck changes and before
// this.
void UI_MapScean::CheckCardUseTime() {
    for (int slot = 0; slot < core::deck_size; ++slot) {
        if (save().get(keys::deck(slot)) != core::none) {
            const int spent =
                core::whole_seconds_since(StartCardUseTime_DataTime[slot], engine().clock().now());
            LeftTime = static_cast<float>(spent);
            Dec[slot]->get<CharacterIcon_Templet>().CardLeftTime->set_text(
                core::minutes_and_seconds(spent));
        }
    }
}

}  // namespace lobby
