/*
 * Runs one hero card: fills it from its row of the characters' table, dresses it for the grid or
 * for floating, and turns presses and drags into a selection or a drop. The tag set by
 * dress_for_floating decides which rules OnPress and on_frame follow. Cards meet in the shared
 * Character_Inven: selecting a card records it there and puts back the one before, and a floating
 * card tells it each frame whether it is released and which slot it is over.
 */
#include "collections/character_icon.h"

#include <algorithm>
#include <cmath>

#include "collections/character_inven.h"
#include "collections/deck.h"
#include "collections/popup_character_info.h"
#include "core/captions.h"
#include "core/holders.h"
#include "core/parser.h"
#include "core/vfx.h"
#include "platform/animation/tweens.h"
#include "platform/input/input.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/render/panel.h"
#include "platform/scene/describe.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/touches.h"

namespace collections {
namespace {

using platform::Panel;

constexpr char floating_tag[] = "Select_Icon";
constexpr Vec3 resting_place{0, 55, 0};
constexpr Vec3 grid_scale{0.95f, 0.95f, 1};
constexpr float fade_in_seconds = 0.15f;
constexpr Color unowned_shade = Color::bytes(0, 0, 0, 200);
constexpr Color unowned_text_foot = Color::bytes(0, 0, 0, 117);

}  // namespace

void Character_Icon::describe(Description<Character_Icon> type) {
    DECLARE(type, Parser, VFX, Character_Inven, POP, Selcet_Icon_Object, CharacterIndex);
    DECLARE(type, BackGround_Panel, BackGround, BackGround_Sprite, CharacterIcon_Sprite,
            Border_Panel, Border, Level_V_Panel, Level_V, Smelting, CombatType, Star_Row, Star,
            CanFind, InSquad, InSquad_Sprite);
    DECLARE(type, First_Button, Select_Object, BackGroundJust1, BackGroundJust2, Drag_Button,
            LevelUp_Button, Use_Button);
    DECLARE(type, Draging, SelectButtonUp, BiggerPoint_Y, Point_X1, Point_X2, Point_X3, DeltaFix_X,
            DeltaFix_Y);
    DECLARE(type, OnPress, OnDrag, Select_Character, Selcect_Character_Button, Close_Select_Object,
            Open_Popup, Scroll_Into_View, Place_Center, DeleteAllchilds, Deletechilds);
}

const std::string& Character_Icon::character_id() const {
    return Parser->Character_Base_List[CharacterIndex].text("CharacterID");
}

// Any saved value other than 0 counts as owned.
bool Character_Icon::is_owned() const {
    return save().get(keys::owned(character_id())) != 0;
}

bool Character_Icon::is_floating() const {
    return Selcet_Icon_Object->tag() == floating_tag;
}

// Looks.

void Character_Icon::show_character(int row) {
    CharacterIndex = row;
    const core::Row& character = Parser->Character_Base_List[row];
    const std::string& id = character_id();
    object().set_name(id);
    core::show_level(*Level_V, save().get(keys::level(id)));
    core::show_step(*Smelting, save().get(keys::smelting(id)));
    CombatType->try_set_picture(core::combat_type_picture(character.text("CombatType")));
    BackGround_Sprite->try_set_picture(core::rarity_picture(character.text("Rarity")));
    core::show_stars(Star, character.number("Grade"));
    Star_Row->reposition();
    CharacterIcon_Sprite->try_set_picture(core::face_picture(id));
    CharacterIcon_Sprite->object().set_name(std::to_string(row));
}

// Expects a fresh copy that show_character has filled: the row decides whether the hero is owned,
// and the changes made for an unowned one are not undone here.
void Character_Icon::dress_for_grid() {
    object().set_scale(grid_scale);
    set_depth(CardDepth::Grid);
    if (!is_owned()) {
        CharacterIcon_Sprite->grey = 1;
        BackGround->show();
        BackGround_Sprite->color = unowned_shade;
        Border->color = unowned_shade;
        // Overrides the stars that show_character set from the grade.
        core::show_stars(Star, 0);
        CombatType->hide();
        Level_V->hide();
        CanFind->show();
        CanFind->lower_tint = unowned_text_foot;
    }
    const bool in_deck = is_in_deck(save(), character_id());
    InSquad->set_shown(in_deck);
    InSquad_Sprite->set_shown(in_deck);

    auto& panel = object().get<Panel>();
    // Starts invisible, and the fade brings it to full in 0.15 seconds.
    panel.alpha = 0;
    platform::tween::fade(panel, 1, fade_in_seconds).play();
}

void Character_Icon::dress_for_floating() {
    First_Button->hide();
    Drag_Button->hide();
    set_depth(CardDepth::Floating);
    // From here on is_floating() holds, and on_frame looks for a drop.
    object().set_tag(floating_tag);
}

// Spreads the card's panels around the given depth. Selected, 40, puts the background at 38, the
// picture at 39, the border and level at 40, the squad mark at 41 and the stars at 42, which
// clears a grid card's 18 to 22.
void Character_Icon::set_depth(CardDepth depth) {
    const int middle = static_cast<int>(depth);
    BackGround_Panel->depth = middle - 2;
    CharacterIcon_Sprite->object().get<Panel>().depth = middle - 1;
    object().get<Panel>().depth = middle;
    Border_Panel->depth = middle;
    Level_V_Panel->depth = middle;
    InSquad_Sprite->get<Panel>().depth = middle + 1;
    Star_Row->object().get<Panel>().depth = middle + 2;
}

// Selecting.

void Character_Icon::OnPress(bool pressed) {
    if (is_floating()) {
        // A card that is caught on its way in belongs to the finger from then on.
        platform::tween::stop(object());
        Character_Inven->stop("On_SelectButtonUP_Here");
        // While the finger holds the card it stays where the drag puts it and cannot drop; letting
        // go allows the drop or the return to its resting place.
        SelectButtonUp = !pressed;
        return;
    }
    if (!pressed || !Character_Inven->Grid_Con || !is_owned()) {
        return;
    }
    // The deck lies above the middle of the screen, and the grid below.
    const auto hit = platform::pointer_hit(engine());
    // A hero in the deck can have a card in the grid as well, marked by InSquad, so the height of
    // the press tells the two apart. Without a hit the card is selected.
    if (hit && hit->y > 0 && is_in_deck(save(), character_id())) {
        Character_Inven->CharacterIndex = CharacterIndex;
        Open_Popup();
    } else {
        Select_Character();
    }
}

void Character_Icon::Open_Popup() {
    // Only the selected row changes here; the screen's CharacterIndex is set by OnPress for a deck
    // card.
    Character_Inven->SelectCharacterIndex = CharacterIndex;
    POP->Set_Status();
}

void Character_Icon::Select_Character() {
    Character_Inven->CharacterIndex = CharacterIndex;
    Selcect_Character_Button(CharacterIndex);
}

void Character_Icon::Selcect_Character_Button(int row) {
    collections::Character_Inven& screen = *Character_Inven;
    // The earlier card is put back while the screen still refers to it, as the lines below
    // overwrite that reference. Selecting the same card again closes it and opens it anew.
    if (screen.Selcet_Object_Existion && screen.Select_Icon_Object) {
        screen.Select_Icon_Object->get<Character_Icon>().deselect();
    }
    screen.SelectCharacterIndex = row;
    screen.Select_Icon_Object = Selcet_Icon_Object;
    screen.Select_Object = Select_Object;
    screen.Selcet_Object_Existion = true;
    set_depth(CardDepth::Selected);

    // The tray opens towards the middle of the screen, where there is room.
    Vec3 tray = Drag_Button->position();
    // Keeps the tray's distance and takes the sign opposite to the card's x: a tray at -120 on a
    // card left of the middle moves to 120.
    tray.x = std::copysign(tray.x, -object().world_position().x);
    Drag_Button->set_position(tray);

    const bool in_deck = is_in_deck(save(), character_id());
    Select_Object->show();
    LevelUp_Button->show();
    BackGroundJust1->set_shown(in_deck);
    BackGroundJust2->set_shown(!in_deck);
    // Only a hero outside the deck can be put to use, while the level-up button shows for both.
    Use_Button->set_shown(!in_deck);
}

// Hiding Select_Object takes the tray with it. The screen's own references stay, for the caller to
// replace.
void Character_Icon::deselect() {
    Select_Object->hide();
    BackGroundJust1->hide();
    BackGroundJust2->hide();
    set_depth(CardDepth::Grid);
}

// Hides the highlight and tray alone: the card keeps its raised depth and stays the screen's
// selected one.
void Character_Icon::Close_Select_Object() {
    if (Character_Inven->Select_Object) {
        Character_Inven->Select_Object->hide();
    }
}

void Character_Icon::Scroll_Into_View() {
    platform::ScrollView& view = *Character_Inven->Grid;
    // A card that is not selected, or that lies outside the grid's view, such as one in the deck,
    // scrolls nothing.
    if (!Select_Object->is_shown() || !object().is_within(view.object())) {
        return;
    }
    // Both rectangles are taken to world space, so that their edges can be compared.
    const platform::Rect window = view.area().transformed(view.object().world_matrix());
    const platform::Rect card = object().get<Panel>().world_extent();
    const float below = std::max(window.min.y - card.min.y, 0.0f);
    const float above = std::max(card.max.y - window.max.y, 0.0f);
    // With a window from -200 to 200 and a card from -230 to -90, `below` is 30 and `above` 0, so
    // the view moves up by 30. A card that shows in full has 0 for both and stays put.
    if (below != above) {
        view.spring_to(view.object().position() + Vec3{0, below - above, 0});
    }
}

// Floating.

void Character_Icon::measure_screen() {
    const Vec2 screen = engine().system<platform::Input>().screen_size();
    DeltaFix_X = screen.x / platform::canvas_width;
    DeltaFix_Y = screen.y / platform::canvas_height;
}

void Character_Icon::OnDrag(Vec2 delta) {
    if (Draging) {
        // Measured anew at each drag, since the window may have been resized. At two screen pixels
        // to a canvas pixel, a drag of 10 moves the card by 5.
        measure_screen();
        Selcet_Icon_Object->set_position(Selcet_Icon_Object->position() +
                                         Vec3{delta.x / DeltaFix_X, delta.y / DeltaFix_Y, 0});
    }
}

void Character_Icon::Place_Center() {
    if (SelectButtonUp) {
        Selcet_Icon_Object->set_position(resting_place);
    }
}

void Character_Icon::on_frame() {
    // The base call ends the frames of a card that is not floating, so the floating tag has to be
    // set before the card's first frame.
    if (!is_floating()) {
        Behaviour::on_frame();  // which ends these calls, so that a full grid costs nothing
        return;
    }
    // Copied before check_drop, which clears the flag on a drop, so the screen still sees the
    // release in that frame.
    Character_Inven->SelectButtonUP_Here = SelectButtonUp;
    // Has to come before Place_Center: a released card is judged where the finger left it, not at
    // its resting place. After a drop the cleared flag also keeps Place_Center from moving it.
    check_drop();
    Place_Center();
}

// Gives the slot from 0 to 3 by counting the lines left of the card: with lines at -100, 0 and
// 100, an x of 50 gives 2. A card exactly on a line belongs to the slot on its left.
int Character_Icon::slot_below() const {
    const Vec3 place = Selcet_Icon_Object->position();
    // A NaN would fail all three comparisons below and pass for slot 0, so it is turned away here.
    if (place.y < BiggerPoint_Y || std::isnan(place.x) || POP->PoP->is_shown()) {
        return Character_Inven::no_slot;
    }
    return (place.x > Point_X1) + (place.x > Point_X2) + (place.x > Point_X3);
}

void Character_Icon::check_drop() {
    collections::Character_Inven& screen = *Character_Inven;
    const int slot = slot_below();
    // Over a locked slot nothing is highlighted and a release drops nothing.
    if (slot != screen.no_slot && !takes_a_card(save(), slot)) {
        screen.hover_over(screen.no_slot);
        // The exchange remembers the slot, so the refusal comes once on entering it, and again on
        // moving to another locked one. While the card stays, the message is only shown again once
        // it has gone.
        if (std::exchange(refused_slot_, slot) != slot) {
            screen.refuse(locked_slot_term(slot));
        } else if (!screen.CenterMassage_Text->is_shown()) {
            screen.show_message(locked_slot_term(slot));
        }
        return;
    }
    // Forgets the refusal, so that coming back to the locked slot is refused afresh.
    refused_slot_ = screen.no_slot;
    screen.hover_over(slot);
    if (slot != screen.no_slot && SelectButtonUp) {
        // One release makes one drop: with the flag still set, the next frame would drop the card
        // again.
        SelectButtonUp = false;
        screen.drop_into(slot);
    }
}

void Character_Icon::DeleteAllchilds(Ref<Object> pObj) {
    core::clear_holder(pObj);
}

void Character_Icon::Deletechilds(Ref<Object> pObj) {
    Character_Inven->Deletechilds(pObj);
}

void CharaceterIcon_CombatScean::describe(Description<CharaceterIcon_CombatScean> type) {
    DECLARE(type, Level_V, Level_N, CanFind, InSquad, Border_1, Border_2, Border_3, Rectangular,
            CharacterIcon_Sprite, BackGround_Sprite, CharacterIndex);
}

}  // namespace collections
