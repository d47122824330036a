#pragma once

#include <string_view>

#include "platform/math.h"

namespace rewards_shops {

/// How the shop marks and values the cards of one rarity.
struct Rarity {
    std::string_view name;
    platform::Color frame;
    int daily_cost;
};

/// Null for a name that is none of the four.
const Rarity* find_rarity(std::string_view name);

}  // namespace rewards_shops
