#pragma once

#include <array>
#include <vector>

#include "collections/collection_screen.h"
#include "core/items.h"

namespace collections {

class Character_Icon;

/// The hero screen: pages of cards in a grid, and the deck that they are dragged into.
///
/// The grid is open while the player browses, and closed under the popup or while a card floats.
class Character_Inven : public CollectionScreen {
public:
    static void describe(Description<Character_Inven> type);

    // The grid. In the scene these three are one object.

    Ref<Object> Character_Parent;
    Ref<platform::ScrollView> Grid;
    Ref<platform::Grid> uigrid;
    Ref<Character_Icon> Character_Templet;
    /// Where the grid stands before any scrolling.
    Vec3 ScrollVector{0};
    /// Whether the grid is open.
    bool Grid_Con = true;
    /// A `SortMode`.
    int StandardSorting = 1;
    Ref<Image> SortingIcon;
    Ref<Label> SortingText;
    Ref<Label> Page;
    Ref<Label> PageText;
    /// One for each page, of which the open page's is shown.
    std::vector<Ref<Object>> Page_Lights;
    Ref<Label> HeroCount;
    int TotalCount = 0;
    int HavingHeroCount = 0;
    /// Counts the builds. Only the newest makes cards.
    int LoadingCount = 0;
    Ref<Object> Loading_Text;
    Ref<Object> Empty_Notice;

    void Make_All_Character_Icon();
    /// Fills the grid, an entry at a time.
    Routine Make_All_Character_Icon_Co();
    /// A card's sort key; the largest comes first.
    int Take_Status(const std::string& CharacterID, int mode);
    /// `Type` is "Dec" for slot `Position` (from 1), "Selected_Character" for the floating card,
    /// and anything else for the grid.
    void Make_Character_UIAsset(int row, std::string_view Type, int Position);
    void ButtonSorting();
    void Show_Next_CharacterPage();
    void Show_Previous_CharacterPage();
    void Grid_Open();
    void Grid_Close();
    /// Opens the grid, and builds it and the deck anew.
    void return_to_browsing();

    // The selection.

    /// The row last selected or placed.
    int CharacterIndex = 0;
    /// The row whose popup or placement is wanted.
    int SelectCharacterIndex = 0;
    bool Selcet_Object_Existion = false;
    /// The selected card, and its frame with the buttons.
    Ref<Object> Select_Icon_Object;
    Ref<Object> Select_Object;
    Ref<Object> PoP;

    // The deck.

    Ref<Object> Dec;
    Ref<Object> Dec_1;
    Ref<Object> Dec_2;
    Ref<Object> Dec_3;
    Ref<Object> Dec_4;
    std::array<Ref<Character_Icon>, core::deck_size> Dec_Ob;
    std::array<Ref<Object>, core::deck_size> Dec_NeedLevel;
    Ref<Label> Total_HP;
    Ref<Label> Total_DPS;
    Ref<Label> Total_Accuracy;
    Ref<Label> Total_Potionhealing;
    Ref<Label> Total_GoldPerTap;
    Ref<Label> Total_Luck;

    void Make_Dec_Character_Icon();
    void Make_Dec_Status();

    // Placing a card.

    /// Holds `TweenAim` and, after it, the floating card.
    Ref<Object> Before_Equip;
    Ref<Object> TweenAim;
    /// Spaces the places that the floating card sets out from.
    float Dec_X = 0;
    Ref<Character_Icon> Drag_Ob;
    /// A copy of the floating card's released flag, which the card writes in its frame.
    bool SelectButtonUP_Here = false;
    Ref<Label> SelectCardMove;
    Ref<Object> SelectCardBackGroundButton;
    Ref<core::Tween> Tween_Ob;
    Ref<platform::Particles> Drop_Sparkles;

    /// Sets the selected card floating, by the next four steps.
    void Button_Use();
    void Set_Before_Equip_Character();
    void Drag();
    void Enable_Dec_Collider();
    void Disable_Dec_Button();
    /// Marks the card as released once it has glided in.
    Routine On_SelectButtonUP_Here(Ref<Character_Icon> card);
    void Tween(Ref<Object> Target, Ref<Object> Aim, float TweenTime);
    /// Puts the floating card under the pointer.
    void Do_Drag();
    /// Cancels, unless the floating card is held.
    void Do_SelectCardBackGroundButton();
    void Check_SelectCardBackGroundButtonOn();
    /// Destroys the object's second child.
    void Deletechilds(Ref<Object> pObj);

    /// Enlarges that slot and no other.
    void hover_over(int slot);
    /// Saves the floating card into a slot.
    void drop_into(int slot);

    static constexpr int no_slot = -1;

private:
    void on_create() override;
    void on_start() override;
    void on_frame() override;

    int page() const { return save().get(keys::Character_Page); }
    const std::string& character_id(int row) const;
    void turn_to(int page);
    void rebuild_grid();
    void show_page_heading();
    void show_sort_mode(int mode);
    std::vector<int> sorted_rows();

    std::array<Ref<Object>, core::deck_size> slots() const { return {Dec_1, Dec_2, Dec_3, Dec_4}; }
    void put_in_slot(Character_Icon& card, int slot);
    void set_floating(Character_Icon& card, int position);
    void end_placement();
};

}  // namespace collections
