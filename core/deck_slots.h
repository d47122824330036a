#pragma once

// When the deck's slots open. They count from 0, and `cleared` is the last story stage cleared.

#include "core/game_mode.h"

namespace core {

/// How many stages must be cleared before a deck slot opens: one chapter more for each.
constexpr int stages_for_slot(int slot) {
    return stages_per_chapter * slot;
}

constexpr bool is_slot_open(int slot, int cleared) {
    return cleared >= stages_for_slot(slot) - 1;
}

}  // namespace core
