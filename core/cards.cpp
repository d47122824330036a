/*
 * Works out a card's figures from its grade and level.
 */
#include "core/cards.h"

#include <array>

#include "core/items.h"
#include "core/table.h"
#include "core/whole.h"

namespace core {

int level_cap(int grade) {
    constexpr std::array<int, highest_grade> caps{10, 15, 20, 30, 50, 50, 50};
    return grade >= 1 && grade <= highest_grade ? caps[grade - 1] : 0;
}

int figure_at_level(const Row& card, std::string_view figure, int level) {
    const Whole least = card.number(std::string{figure} + "_Min");
    const Whole most = card.number(std::string{figure} + "_Max");
    const int steps = level_cap(card.number("Grade")) - 1;
    // Level 1 gives the least and the cap the most. From 100 to 190 at grade 1, level 4 gives 100
    // + 90 * 3 / 9 = 130.
    return saturated(least + (most - least) * (Whole{level} - 1) / steps);
}

}  // namespace core
