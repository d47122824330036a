#pragma once

// The rules of the deck's four slots, which count from 0.

#include <string>
#include <string_view>

#include "collections/vocabulary.h"

namespace collections {

bool is_in_deck(const platform::SaveStore& save, std::string_view character_id);

/// How many story stages must be cleared before a slot takes a card.
int stages_to_open(int slot);
bool is_slot_open(const platform::SaveStore& save, int slot);
/// The first slot never wears a lock, even before it opens.
bool shows_lock(const platform::SaveStore& save, int slot);
/// The term that says what opens a slot.
std::string locked_slot_term(int slot);

}  // namespace collections
