/*
 * Makes the hero cards of the collection screen by copying one template, for the grid, for a slot
 * of the deck or for floating. on_create hands the template what its copies need, and on_start
 * then fills the grid, the deck and the deck's status. Coming back from floating a card rebuilds
 * the deck and the grid from the start.
 */
#include "collections/character_inven.h"

#include "collections/card_pages.h"
#include "collections/character_icon.h"
#include "core/parser.h"
#include "core/tween.h"
#include "core/vfx.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/render/particles.h"
#include "platform/scene/describe.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/scroll_view.h"

namespace collections {

void Character_Inven::describe(Description<Character_Inven> type) {
    CollectionScreen::describe(type);
    DECLARE(type, Character_Parent, Grid, uigrid, Character_Templet, ScrollVector, Grid_Con,
            StandardSorting, SortingIcon, SortingText, Page, PageText, Page_Lights, HeroCount,
            TotalCount, HavingHeroCount, LoadingCount, Loading_Text, Empty_Notice);
    DECLARE(type, CharacterIndex, SelectCharacterIndex, Selcet_Object_Existion, Select_Icon_Object,
            Select_Object, PoP);
    DECLARE(type, Dec, Dec_1, Dec_2, Dec_3, Dec_4, Dec_Ob, Dec_NeedLevel, Total_HP, Total_DPS,
            Total_Accuracy, Total_Potionhealing, Total_GoldPerTap, Total_Luck);
    DECLARE(type, Before_Equip, TweenAim, Dec_X, Drag_Ob, SelectButtonUP_Here, SelectCardMove,
            SelectCardBackGroundButton, Tween_Ob, Drop_Sparkles);
    DECLARE(type, Make_All_Character_Icon, Make_All_Character_Icon_Co, ButtonSorting,
            Show_Next_CharacterPage, Show_Previous_CharacterPage, Grid_Open, Grid_Close,
            Make_Dec_Character_Icon, Make_Dec_Status, Button_Use, Set_Before_Equip_Character, Drag,
            Enable_Dec_Collider, Disable_Dec_Button, On_SelectButtonUP_Here, Do_Drag,
            Do_SelectCardBackGroundButton, Check_SelectCardBackGroundButtonOn, Deletechilds,
            Send_CenterMassage);
}

void Character_Inven::on_create() {
    CollectionScreen::on_create();
    // Copies get these references from the template, and show_character reads the table through
    // Parser, so they must be set before on_start makes the first cards.
    Character_Templet->Parser = Parser;
    Character_Templet->VFX = VFX;
}

void Character_Inven::on_start() {
    // Measured before any copy is made, so that the cards begin with the window's present scale.
    Character_Templet->measure_screen();
    ScrollVector = Grid->object().position();
    // Cards in the grid and the deck ignore presses until this is set.
    Grid_Con = true;
    // The story page begins with the stage, the others with the acquisition.
    StandardSorting = first_sort_mode(page());
    Make_All_Character_Icon();
    Make_Dec_Character_Icon();
    Make_Dec_Status();
    Page->set_term("Page");
}

void Character_Inven::on_frame() {
    Check_SelectCardBackGroundButtonOn();
}

const std::string& Character_Inven::character_id(int row) const {
    return Parser->Character_Base_List[row].text("CharacterID");
}

// `Position` counts deck slots from 1 for "Dec", is passed on as it is for "Selected_Character",
// and is ignored for the grid, where every other `Type` ends up.
void Character_Inven::Make_Character_UIAsset(int row, std::string_view Type, int Position) {
    auto& card = Character_Templet->object().copy().get<Character_Icon>();
    // Comes first, because dressing the card looks up its hero by the row set here.
    card.show_character(row);
    if (Type == "Dec") {
        // put_in_slot counts from 0, so position 1 is slot 0.
        put_in_slot(card, Position - 1);
    } else if (Type == "Selected_Character") {
        set_floating(card, Position);
    } else {
        card.object().set_parent(Character_Parent.get());
        card.dress_for_grid();
    }
    // Shown last, once it is filled, placed and dressed.
    card.show();
}

void Character_Inven::return_to_browsing() {
    // The slots are emptied before they are filled again, or the old cards would remain beside the
    // new ones.
    for (const Ref<Object>& slot : slots()) {
        DeleteAllchilds(slot);
    }
    Make_Dec_Character_Icon();
    rebuild_grid();
    Grid_Open();
}

}  // namespace collections
