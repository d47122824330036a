#pragma once

#include <string>

#include "core/keys.h"

namespace platform {
class Engine;
}

namespace rewards_shops {

/// Copies of a card, weapon or pet, or an amount of a currency.
struct Prize {
    std::string id;
    int amount = 1;

    bool operator==(const Prize&) const = default;
};

/// The saved count that a prize adds to.
platform::Key<int> prize_key(std::string_view id);

/// A card's face, or any other prize's icon.
std::string prize_icon(std::string_view id);

/// The term of its name.
std::string prize_term(const std::string& id);

/// Adds the prize to the save and mirrors that, with the prism, to the cloud. A card's first copy
/// also takes the next place in the order of gaining; the answer is whether it was one.
bool grant(platform::Engine& engine, const Prize& prize);

}  // namespace rewards_shops
