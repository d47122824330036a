#include "collections/deck.h"

#include <algorithm>

#include "core/items.h"

namespace collections {

bool is_in_deck(const platform::SaveStore& save, std::string_view character_id) {
    for (int slot = 0; slot < core::deck_size; ++slot) {
        if (save.get(keys::deck(slot)) == character_id) {
            return true;
        }
    }
    return false;
}

int stages_to_open(int slot) {
    constexpr int stages_between_slots = 5;
    return std::max(slot * stages_between_slots, 1);
}

bool is_slot_open(const platform::SaveStore& save, int slot) {
    return save.get(keys::Clear_Normal_Map_Index) >= stages_to_open(slot) - 1;
}

bool shows_lock(const platform::SaveStore& save, int slot) {
    return slot > 0 && !is_slot_open(save, slot);
}

std::string locked_slot_term(int slot) {
    return fmt::format("NeedClearStage{}", stages_to_open(slot));
}

}  // namespace collections
