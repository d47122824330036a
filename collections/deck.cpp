/*
 * Answers from the save whether a character is in the deck and whether a slot takes a card yet;
 * the test and the locked slot's term both rest on stages_needed, so they agree.
 */
#include "collections/deck.h"

#include <algorithm>

#include "core/deck_slots.h"
#include "core/items.h"

namespace collections {
namespace {

int stages_needed(int slot) {
    // A slot that asks for no stages is treated as asking for one.
    return std::max(core::stages_for_slot(slot), 1);
}

}  // namespace

bool is_in_deck(const platform::SaveStore& save, std::string_view character_id) {
    for (int slot = 0; slot < core::deck_size; ++slot) {
        if (save.get(keys::deck(slot)) == character_id) {
            return true;
        }
    }
    return false;
}

bool takes_a_card(const platform::SaveStore& save, int slot) {
    // The saved index is compared with one less than the need: a slot that needs 5 stages opens at
    // index 4.
    return save.get(keys::Clear_Normal_Map_Index) >= stages_needed(slot) - 1;
}

std::string locked_slot_term(int slot) {
    return fmt::format("NeedClearStage{}", stages_needed(slot));
}

}  // namespace collections
