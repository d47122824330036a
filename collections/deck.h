#pragma once

// The rules of the deck's four slots, which count from 0.

#include <string>
#include <string_view>

#include "collections/vocabulary.h"

namespace collections {

bool is_in_deck(const platform::SaveStore& save, std::string_view character_id);

/// Whether a slot takes a card. The first wears no lock, but it too waits for the first stage.
bool takes_a_card(const platform::SaveStore& save, int slot);
/// The term that says what makes a slot take one.
std::string locked_slot_term(int slot);

}  // namespace collections
