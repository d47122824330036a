#pragma once

// What a campaign leaves behind, to be judged and drawn.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/game_mode.h"
#include "core/keys.h"
#include "playtest/battle_player.h"

namespace playtest::campaign {

inline constexpr std::array currencies{core::keys::Gold, core::keys::Iron, core::keys::Prism};

/// All of one currency that has come and gone since the start.
struct Account {
    std::int64_t earned = 0;
    std::int64_t spent = 0;

    std::int64_t held() const { return earned - spent; }
};

/// In the order of `currencies`.
using Accounts = std::array<Account, currencies.size()>;

/// A story stage, a tower floor or a daily dungeon, by its row in the mode's tables.
struct Place {
    core::GameMode mode = core::GameMode::Story;
    int row = 0;

    auto operator<=>(const Place&) const = default;
};

struct Battle {
    Place place;
    int day = 1;
    /// Which try at a new place this was, from 1; 0 for a replay.
    int attempt = 0;
    BattleEnd end = BattleEnd::Cleared;
    double seconds = 0;
    int potions = 0;
    int damage_per_second = 0;
    int hit_points = 0;
    int accuracy = 0;
    int weapon_level = 0;
    /// As the battle began, when the shopping was done.
    Accounts accounts;

    bool is_won() const { return end == BattleEnd::Cleared; }
    bool is_first_clear() const { return is_won() && attempt > 0; }
};

using Battles = std::span<const Battle>;

/// Such as "stage 12".
std::string name_of(Place place);
/// One line of the progress report.
std::string describe(const Battle& battle);

int places_cleared(Battles battles, core::GameMode mode);
int losses(Battles battles, core::GameMode mode);
int most_attempts(Battles battles, core::GameMode mode);
/// What was left of a currency as that battle began, in per cent of the whole campaign's income.
double unspent_per_cent(Battles battles, std::size_t index, std::size_t currency);
/// The battles of every mode up to the story's last clear.
Battles during_story(Battles battles);

}  // namespace playtest::campaign
