#pragma once

#include <string_view>

namespace core {

class Row;

/// The cards of the collection, the first rows of the character table; the monsters that can be
/// tamed follow them.
inline constexpr int collection_card_count = 359;

/// The level at which a card of that grade has its greatest figures; 0 for an unknown grade.
int level_cap(int grade);

/// A card's figure at a level, on the line from its "_Min" column to its "_Max" column. `figure` is
/// what the two names begin with, such as "HP".
int figure_at_level(const Row& card, std::string_view figure, int level);

}  // namespace core
