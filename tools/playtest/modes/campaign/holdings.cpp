/*
 * Combines figures from the save, read through operator[], with rows of the parser's tables to
 * tell what the player has, what is worth using and what the next improvement costs. Nothing is
 * cached, so an answer holds for the moment it is asked, and a buying loop has to ask again after
 * each purchase. The best deck, weapon and pet share one ranking of owned items and differ only in
 * how they measure worth. The price methods return an empty optional past the last level or step,
 * which callers take as the end of that item's improvement.
 */
#include "playtest/modes/campaign/holdings.h"

#include <algorithm>

#include "core/cards.h"
#include "core/deck_slots.h"
#include "core/items.h"
#include "core/parser.h"
#include "core/pets.h"
#include "core/weapons.h"
#include "lobby/progress.h"
#include "platform/scene/object.h"

namespace playtest::campaign {
namespace {

namespace keys = core::keys;

/// The owned items of a table, the worthiest first.
template <class Worth>
std::vector<std::string> ranked(const Holdings& holdings, const core::Table& table,
                                std::string_view id_column, Worth worth) {
    // Worth comes first in the pair, so it decides the order. On a tie the id decides, which keeps
    // the result the same from call to call.
    std::vector<std::pair<double, std::string>> owned;
    for (const core::Row& row : table) {
        if (const std::string& id = row.text(id_column); holdings[keys::owned(id)] > 0) {
            owned.emplace_back(worth(id), id);
        }
    }
    std::ranges::sort(owned, std::greater{});
    std::vector<std::string> ids;
    ids.reserve(owned.size());
    for (auto& entry : owned) {
        ids.push_back(std::move(entry.second));
    }
    return ids;
}

/// A newcomer soon wins its first upgrade steps, so only half of what steps add counts.
double with_steps(double worth, int per_cent) {
    // A per_cent of 100 leaves the worth as it is. At 150 the factor is 250 / 200 = 1.25, which is
    // half of the extra 50 per cent.
    return worth * (100 + per_cent) / 200;
}

}  // namespace

const core::Parser& Holdings::tables() const {
    return game_.engine().find("Parser")->get<core::Parser>();
}

// The save holds the index of the last cleared stage, so -1 means none and 4 means five. The count
// is therefore also the row of the next stage to play.
int Holdings::stages_cleared() const {
    return (*this)[keys::Clear_Normal_Map_Index] + 1;
}

int Holdings::floors_cleared() const {
    return (*this)[keys::Clear_Tower_Map_Index];
}

int Holdings::dungeons_cleared() const {
    return lobby::count_cleared_dungeons(game_.engine().save());
}

// Empty slots are left out, so the result can be shorter than core::deck_size.
std::vector<std::string> Holdings::deck() const {
    std::vector<std::string> cards;
    for (int slot = 0; slot < core::deck_size; ++slot) {
        if (std::string card = (*this)[keys::deck(slot)]; card != core::none) {
            cards.push_back(std::move(card));
        }
    }
    return cards;
}

std::vector<std::string> Holdings::best_deck(int budget) const {
    std::vector<std::string> cards =
        ranked(*this, tables().Character_Base_List, "CharacterID",
               [&](const std::string& card) { return card_worth(card, budget); });
    int slots = 0;
    // Slots open from the left, and the check wants the index of the last cleared stage, not the
    // count.
    while (slots < core::deck_size && core::is_slot_open(slots, stages_cleared() - 1)) {
        ++slots;
    }
    // The smaller of the two sizes is taken because a plain resize to the slots would pad a small
    // collection with empty ids.
    cards.resize(std::min<std::size_t>(cards.size(), slots));
    return cards;
}

std::string Holdings::best_weapon() const {
    return ranked(*this, tables().Weapon_Base_List, "WeaponID",
                  [this](const std::string& weapon) { return weapon_worth(weapon); })
        .front();
}

std::string Holdings::best_pet() const {
    // Unlike a weapon, a pet may be lacking altogether, so an empty ranking is answered with
    // core::none.
    const std::vector<std::string> pets =
        ranked(*this, tables().Pet_Base, "PetID",
               [this](const std::string& pet) { return core::pet_damage(tables(), pet); });
    return pets.empty() ? core::none : pets.front();
}

double Holdings::card_worth(const std::string& card, int budget) const {
    // Damage wins battles, and the other figures keep the player in them.
    constexpr std::pair<std::string_view, double> weights[]{
        {"AttackPower", 1}, {"HP", 0.1}, {"Heal", 0.1}};

    // Raises the card on paper as far as the budget goes. With 100 gold and prices of 30, 50 and
    // 60 it gains two levels and 20 is left over. The level cap ends the loop too, as there is no
    // price from there on.
    int level = (*this)[keys::level(card)];
    for (auto price = card_level_gold(card, level); price && *price <= budget;
         price = card_level_gold(card, ++level)) {
        budget -= *price;
    }
    double worth = 0;
    for (const auto& [figure, weight] : weights) {
        worth += weight * core::figure_at_level(tables().character(card), figure, level);
    }
    return with_steps(worth, tables().smelting(card).number("CardStatus"));
}

double Holdings::weapon_worth(const std::string& weapon) const {
    const int attack =
        tables().Weapon_Table_Base[(*this)[keys::level(weapon)] - 1].number("AttackPower");
    return with_steps(attack, tables().smelting(weapon).number("WeaponAttackPower"));
}

int Holdings::grade(const std::string& card) const {
    return tables().character(card).number("Grade");
}

int Holdings::cards_from_grade(int grade) const {
    return static_cast<int>(
        std::ranges::count_if(tables().Character_Base_List, [&](const core::Row& card) {
            return card.number("Grade") >= grade &&
                   (*this)[keys::owned(card.text("CharacterID"))] > 0;
        }));
}

// The row for the current skill level holds the copies needed for the next one. The row must be
// checked first, since the last level has none.
bool Holdings::can_raise_skill(const std::string& card) const {
    const core::Table& copies = tables().SkillUP_List;
    const int level = (*this)[keys::skill_level(card)];
    return copies.has_row(level) &&
           (*this)[keys::owned(card)] >= copies[level].number("CharacterCost");
}

// The row is the current level and the column is named after the grade: a card of grade 3 at level
// 7 reads row 7, column "3".
std::optional<int> Holdings::card_level_gold(const std::string& card, int level) const {
    if (level >= core::level_cap(grade(card))) {
        return std::nullopt;
    }
    return tables().LevelUPCost_Character_List[level].number(std::to_string(grade(card)));
}

std::optional<int> Holdings::level_gold(const std::string& item) const {
    const int level = (*this)[keys::level(item)];
    if (core::kind_of(item) == core::ItemKind::Character) {
        return card_level_gold(item, level);
    }
    // Whatever is not a character is priced as a weapon here, so a pet must not be passed in.
    if (level >= core::highest_weapon_level) {
        return std::nullopt;
    }
    return tables().Weapon_Table_Base[level - 1].number("LevelUpGold");
}

std::optional<int> Holdings::level_iron(const std::string& weapon) const {
    const int level = (*this)[keys::level(weapon)];
    if (level >= core::highest_weapon_level) {
        return std::nullopt;
    }
    // Iron is priced in the row after the one level_gold() reads: a weapon at level 3 takes its
    // gold price from row 2 and its iron price from row 3.
    return tables().Weapon_Table_Base[level].number("LevelUpCost");
}

std::optional<int> Holdings::upgrade_prism(const std::string& item) const {
    // The row is that of the step to be reached, so an item without steps reads row 1. Cards,
    // weapons and pets share this list.
    const int step = (*this)[keys::smelting(item)] + 1;
    if (!tables().Smelting_List.has_row(step)) {
        return std::nullopt;
    }
    return tables().Smelting_List[step].number("Cost");
}

}  // namespace playtest::campaign
