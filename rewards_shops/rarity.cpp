/*
 * Finds one of four fixed card rarities by its exact name, giving a frame colour and a daily cost
 * that grows tenfold from row to row.
 */
#include "rewards_shops/rarity.h"

#include <algorithm>

namespace rewards_shops {
namespace {

using platform::Color;

constexpr Rarity rarities[] = {
    {"Common", Color::bytes(0, 0, 0), 10},
    {"Rare", Color::bytes(231, 124, 25), 100},
    {"Epic", Color::bytes(153, 67, 176), 1000},
    {"Legend", Color::bytes(0, 0, 255), 10000},
};

}  // namespace

const Rarity* find_rarity(std::string_view name) {
    // The result points into the constant table, so it stays valid for the whole run and must not
    // be deleted.
    const Rarity* found = std::ranges::find(rarities, name, &Rarity::name);
    return found == std::end(rarities) ? nullptr : found;
}

}  // namespace rewards_shops
