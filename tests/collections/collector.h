/*
 * Extends the battle helper with steps for the hero screen: giving cards, opening the grid, and
 * finding and tapping cards. Opening waits until the loading notice is hidden, because the cards
 * are looked up among the grid's children and must be there first.
 */
#pragma once

#include "collections/character_icon.h"
#include "collections/character_inven.h"
#include "platform/render/label.h"
#include "support/battle.h"

namespace test {

inline std::string hero(int row) {
    return "Character_" + std::to_string(row);
}

/// A new game, with short ways to own things and to handle the hero screen's cards by finger.
class Collector : public Battle {
public:
    using Battle::Battle;

    // Stores the number of copies outright, so a second call replaces the first count.
    void own(const std::string& id, int copies = 1) { set(keys::owned(id), copies); }

    collections::Character_Inven& heroes() const { return find<collections::Character_Inven>(); }

    void open_heroes() {
        load("Team");
        wait_for_grid();
    }

    void wait_for_grid() {
        const platform::Object& notice = *heroes().Loading_Text;
        wait_until([&] { return !notice.is_shown(); });
    }

    /// The rows of the grid's cards, in order.
    std::vector<int> grid_rows() const {
        std::vector<int> rows;
        for (const platform::Object* card : heroes().Character_Parent->children()) {
            rows.push_back(card->get<collections::Character_Icon>().CharacterIndex);
        }
        return rows;
    }

    // Found by its object's name, so the row leads to the same hero however the grid is sorted.
    collections::Character_Icon& grid_card(int row) const {
        return heroes().Character_Parent->find_below(hero(row))->get<collections::Character_Icon>();
    }

    // Taps where the card lies now; the pause lets the screen answer before the next step.
    void select(int row) {
        tap(point_of(grid_card(row).object()));
        wait(0.3);
    }

    void open_popup(int row) {
        select(row);
        press("Character_Icon.Open_Popup");
    }

    std::string text(std::string_view field) const { return get(field).text(); }
};

}  // namespace test
