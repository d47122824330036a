// The hero screen's deck, and the placing of a card into it.

#include "collections/captions.h"
#include "collections/character_icon.h"
#include "collections/character_inven.h"
#include "core/deck_slots.h"
#include "core/status_manager.h"
#include "core/tween.h"
#include "platform/audio/sound.h"
#include "platform/render/label.h"
#include "platform/render/particles.h"
#include "platform/widgets/touch_area.h"
#include "platform/widgets/touches.h"

namespace collections {
namespace {

// Shared by the tween and by the wait in On_SelectButtonUP_Here, so the card counts as released
// just as its glide ends.
constexpr float glide_seconds = 0.5f;
constexpr float hovered_slot_scale = 1.2f;

}  // namespace

void Character_Inven::Make_Dec_Character_Icon() {
    const int cleared = save().get(keys::Clear_Normal_Map_Index);
    for (int slot = 0; slot < core::deck_size; ++slot) {
        if (const std::string id = save().get(keys::deck(slot)); id != core::none) {
            // Saved slots count from 0, but Make_Character_UIAsset takes its position from 1: slot
            // 2 is passed as 3. A slot that holds core::none gets no card.
            Make_Character_UIAsset(save().get(keys::index(id)), "Dec", slot + 1);
        }
        Dec_NeedLevel[slot]->set_shown(!core::is_slot_open(slot, cleared));
    }
    StatusManager->Make_Card_Equip_Info();
}

void Character_Inven::put_in_slot(Character_Icon& card, int slot) {
    card.object().set_tag("Dec");
    // The checked `at` throws for a slot outside the deck, which happens before Dec_Ob is written
    // by plain index.
    card.object().set_parent(slots().at(slot).get());
    card.set_depth(CardDepth::Deck);
    // Enable_Dec_Collider and Disable_Dec_Button reach the deck's cards through this array alone.
    Dec_Ob[slot] = card;
}

// Copies sums that StatusManager already holds and works out nothing itself. The grid's build
// calls Make_Card_Equip_Info just before this.
void Character_Inven::Make_Dec_Status() {
    show_number(*Total_HP, StatusManager->MaxHP_Card_Sum);
    show_number(*Total_DPS, StatusManager->Card_DPS_Sum);
    show_number(*Total_Accuracy, StatusManager->Accuracy_Card_Sum);
    show_number(*Total_Potionhealing, StatusManager->PotionHeal_Card_Sum);
    show_number(*Total_GoldPerTap, StatusManager->GoldPerTap_Card_Sum);
    show_number(*Total_Luck, StatusManager->Luck_Card_Sum);
}

// Setting a card floating.

void Character_Inven::Button_Use() {
    // One card floats at a time. A second press would otherwise put a new card in Drag_Ob while
    // the first still stood under Before_Equip.
    if (Drag_Ob) {
        return;
    }
    SelectCardMove->show();
    // The card has to be made before Drag runs, since Drag dereferences Drag_Ob, which
    // set_floating fills.
    Set_Before_Equip_Character();
    Drag();
    Enable_Dec_Collider();
    Disable_Dec_Button();
    if (Select_Object) {
        Select_Object->hide();
    }
}

void Character_Inven::Set_Before_Equip_Character() {
    PoP->hide();
    Grid_Close();
    CharacterIndex = SelectCharacterIndex;
    Make_Character_UIAsset(CharacterIndex, "Selected_Character", CharacterIndex % core::deck_size);
}

void Character_Inven::set_floating(Character_Icon& card, int position) {
    card.dress_for_floating();
    card.object().set_parent(Before_Equip.get());
    // Position 1 is the middle of the parent: 0 gives -Dec_X, 1 gives 0 and 3 gives 2 * Dec_X.
    card.object().set_position({static_cast<float>(position - 1) * Dec_X, 0, 0});
    Tween(card.object(), TweenAim, glide_seconds);
    Drag_Ob = card;
    SelectButtonUP_Here = false;
    // The routine gets its own reference to this card, so it does not depend on what Drag_Ob holds
    // when the wait is over.
    start("On_SelectButtonUP_Here", Ref{&card});
}

void Character_Inven::Tween(Ref<Object> Target, Ref<Object> Aim, float TweenTime) {
    Tween_Ob->OneMoveTween(Target, Aim, TweenTime);
}

Routine Character_Inven::On_SelectButtonUP_Here(Ref<Character_Icon> card) {
    co_await seconds(glide_seconds);
    // Tested after the wait, because the card may be gone by then.
    if (card) {
        // Until this flag is set, Do_SelectCardBackGroundButton ignores a press, so it does not
        // cut the glide short.
        card->SelectButtonUp = true;
    }
}

void Character_Inven::Drag() {
    Drag_Ob->Draging = true;
    Drag_Ob->object().get<platform::Collider>().set_enabled(true);
}

void Character_Inven::Enable_Dec_Collider() {
    for (const Ref<Character_Icon>& card : Dec_Ob) {
        // An empty slot has a null entry here.
        if (card) {
            card->object().get<platform::Collider>().set_enabled(true);
        }
    }
}

void Character_Inven::Disable_Dec_Button() {
    for (const Ref<Character_Icon>& card : Dec_Ob) {
        if (card) {
            card->First_Button->hide();
        }
    }
}

// While it floats.

void Character_Inven::Check_SelectCardBackGroundButtonOn() {
    SelectCardBackGroundButton->set_shown(SelectCardMove->is_shown());
}

void Character_Inven::Do_Drag() {
    // Without a hit the card stays where it was. The hit's depth is dropped, which keeps the card
    // at z 0.
    if (const auto hit = platform::pointer_hit(engine()); hit && Drag_Ob) {
        Drag_Ob->object().set_world_position({hit->x, hit->y, 0});
    }
}

void Character_Inven::hover_over(int slot) {
    int place = 0;
    for (const Ref<Object>& holder : slots()) {
        // Slot 2 gives the scales 1, 1, 1.2, 1. With no_slot, which is -1, no place matches and
        // each holder goes back to 1.
        const float scale = place++ == slot ? hovered_slot_scale : 1;
        holder->set_scale({scale, scale, 1});
    }
}

// Ending.

void Character_Inven::drop_into(int slot) {
    // Has to come before end_placement, which clears Drag_Ob and then rebuilds the deck from the
    // save.
    save().set(keys::deck(slot), character_id(Drag_Ob->CharacterIndex));
    platform::play_sound(engine(), {"ui/equip"});
    Drop_Sparkles->object().set_world_position(slots()[slot]->world_position());
    Drop_Sparkles->play();
    end_placement();
}

void Character_Inven::Do_SelectCardBackGroundButton() {
    // The floating card's own flag, which is current even before its frame has copied it here.
    if (Drag_Ob && Drag_Ob->SelectButtonUp) {
        end_placement();
    }
}

// The common end of a drop and a cancel. What was saved before the call is what the rebuilt deck
// shows; a cancel saves nothing, so the deck comes back as it was.
void Character_Inven::end_placement() {
    Drag_Ob->hide();
    Drag_Ob = {};
    Deletechilds(Before_Equip);
    hover_over(no_slot);
    return_to_browsing();
    SelectCardMove->hide();
    hide_message();
}

void Character_Inven::Deletechilds(Ref<Object> pObj) {
    // The first child is kept: in Before_Equip that is TweenAim, which the next glide needs as its
    // target. A null object, or one with a single child, is left alone.
    if (pObj && pObj->children().size() > 1) {
        pObj->child(1).destroy();
    }
}

}  // namespace collections
