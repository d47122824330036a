#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/keys.h"
#include "playtest/driver.h"

namespace core {
class Parser;
}

namespace playtest::campaign {

/// What the player owns, what improving it costs and what it is worth, read from the save and the
/// tables. It changes nothing.
class Holdings {
public:
    explicit Holdings(const Driver& game) : game_(game) {}

    template <class T>
    T operator[](const platform::Key<T>& key) const {
        return game_.engine().save().get(key);
    }

    int stages_cleared() const;
    int floors_cleared() const;
    int dungeons_cleared() const;

    /// The cards in the deck's slots, from the left.
    std::vector<std::string> deck() const;
    /// A card for each open slot: the strongest once `budget` gold is spent on each.
    std::vector<std::string> best_deck(int budget) const;
    std::string best_weapon() const;
    /// "None" until one is caught.
    std::string best_pet() const;

    int grade(const std::string& card) const;
    /// How many different cards have at least that grade.
    int cards_from_grade(int grade) const;
    bool can_raise_skill(const std::string& card) const;

    // Each price is of the next level or step, and there is none after the last.

    /// Of a card or a weapon.
    std::optional<int> level_gold(const std::string& item) const;
    std::optional<int> level_iron(const std::string& weapon) const;
    std::optional<int> upgrade_prism(const std::string& item) const;

private:
    const core::Parser& tables() const;
    double card_worth(const std::string& card, int budget) const;
    double weapon_worth(const std::string& weapon) const;
    std::optional<int> card_level_gold(const std::string& card, int level) const;

    const Driver& game_;
};

}  // namespace playtest::campaign
