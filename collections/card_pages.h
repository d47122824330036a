#pragma once

// The pages of the card collection and the ways to sort them.

#include <string_view>

namespace collections {

/// A run of rows of the characters' table.
struct CardPage {
    int first_row;
    int count;
};

inline constexpr int page_count = 5;
/// The story's guardians. This page alone also shows what is not owned, and sorts by stage.
inline constexpr int story_page = 1;

/// An unknown page is the last.
CardPage card_page(int page);

/// Sort modes, in the order in which the button steps through them.
enum SortMode : int {
    by_stage = 1,
    by_acquisition,
    by_grade,
    by_type,
    by_hit_points,
    by_damage,
    by_accuracy,
    by_heal,
    by_gold,
    by_luck,
};

struct SortCaption {
    const char* picture;
    const char* term;
};

/// An unknown mode is the last.
SortCaption sort_caption(int mode);
int first_sort_mode(int page);
int next_sort_mode(int mode, int page);
/// The sort key of a "CombatType".
int combat_type_rank(std::string_view combat_type);

}  // namespace collections
