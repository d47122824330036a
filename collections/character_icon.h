#pragma once

#include <array>

#include "collections/vocabulary.h"
#include "core/items.h"

namespace collections {

class Character_Inven;
class Popup_CharacterInfo;

/// A card's place in the draw order. Its parts lie up to two before and behind that.
enum class CardDepth { Grid = 20, Selected = 40, Deck = 70, Floating = 120 };

/// One hero card: in the grid, in the deck, or floating on its way into the deck.
class Character_Icon : public Behaviour {
public:
    static void describe(Description<Character_Icon> type);

    Ref<core::Parser> Parser;
    Ref<core::VFX> VFX;
    Ref<collections::Character_Inven> Character_Inven;
    Ref<Popup_CharacterInfo> POP;
    /// The card's own object.
    Ref<Object> Selcet_Icon_Object;
    /// Its row in the characters' table.
    int CharacterIndex = 0;

    // Its looks.

    Ref<platform::Panel> BackGround_Panel;
    /// Shown only under the see-through shade of a card that is not owned.
    Ref<Image> BackGround;
    Ref<Image> BackGround_Sprite;
    Ref<Image> CharacterIcon_Sprite;
    Ref<platform::Panel> Border_Panel;
    Ref<Image> Border;
    Ref<platform::Panel> Level_V_Panel;
    Ref<Label> Level_V;
    Ref<Label> Smelting;
    Ref<Image> CombatType;
    Ref<platform::Grid> Star_Row;
    std::array<Ref<Object>, core::highest_grade> Star;
    /// On a card that is not owned.
    Ref<Label> CanFind;
    Ref<Label> InSquad;
    Ref<Object> InSquad_Sprite;

    void show_character(int row);
    void dress_for_grid();
    void dress_for_floating();
    void set_depth(CardDepth depth);

    // Selecting.

    /// Takes the presses while the grid is open.
    Ref<Object> First_Button;
    /// Holds the highlights and the tray of buttons.
    Ref<Object> Select_Object;
    // The highlight of a selected card that is in the deck, and of one that is not.
    Ref<Object> BackGroundJust1;
    Ref<Object> BackGroundJust2;
    /// The tray, beside the card. A drag that begins on it scrolls the grid.
    Ref<Object> Drag_Button;
    Ref<Object> LevelUp_Button;
    Ref<Object> Use_Button;

    void OnPress(bool pressed);
    void Select_Character();
    void Selcect_Character_Button(int row);
    void Close_Select_Object();
    void Open_Popup();
    /// Scrolls the grid until all of the card shows.
    void Scroll_Into_View();

    // Floating.

    /// Whether it follows drags.
    bool Draging = false;
    /// Whether the finger has let go of it.
    bool SelectButtonUp = true;
    // In its parent's space: the deck's lower edge, and the three lines between its slots.
    float BiggerPoint_Y = 0;
    float Point_X1 = 0;
    float Point_X2 = 0;
    float Point_X3 = 0;
    // Screen pixels to a canvas pixel.
    float DeltaFix_X = 1;
    float DeltaFix_Y = 1;

    /// `delta` is in screen pixels.
    void OnDrag(Vec2 delta);
    /// Returns a released card to its resting place.
    void Place_Center();
    /// Reads the window's size, which may have changed since the card was made.
    void measure_screen();

    void DeleteAllchilds(Ref<Object> pObj);
    void Deletechilds(Ref<Object> pObj);

private:
    void on_frame() override;

    const std::string& character_id() const;
    bool is_owned() const;
    bool is_floating() const;
    void deselect();
    int slot_below() const;
    void check_drop();

    /// The locked slot that it is over, once the player has been told why.
    int refused_slot_ = -1;
};

/// Names the parts of a card that only shows a hero, and does nothing itself.
class CharaceterIcon_CombatScean : public Behaviour {
public:
    static void describe(Description<CharaceterIcon_CombatScean> type);

    Ref<Label> Level_V;
    Ref<Label> Level_N;
    Ref<Label> CanFind;
    Ref<Label> InSquad;
    Ref<Image> Border_1;
    Ref<Image> Border_2;
    Ref<Image> Border_3;
    Ref<Image> Rectangular;
    Ref<Object> CharacterIcon_Sprite;
    Ref<Object> BackGround_Sprite;
    int CharacterIndex = 0;
};

}  // namespace collections
