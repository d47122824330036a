/*
 * Empties holders from the last child backwards and lights stars by their place in the row.
 */
#include "core/holders.h"

namespace core {

void clear_holder(Ref<Object> holder) {
    while (holder && !holder->children().empty()) {
        Object& child = *holder->children().back();
        child.hide();
        // Detaching shortens the list that the loop tests.
        child.set_parent(nullptr);
        child.destroy();
    }
}

void show_stars(std::span<const Ref<Object>> stars, int count) {
    int place = 0;
    for (const Ref<Object>& star : stars) {
        star->set_shown(place++ < count);
    }
}

}  // namespace core
