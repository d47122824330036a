/*
 * Turns the recorded battles of a campaign into report text and into the figures that the targets
 * are judged by. The figures are worked out from a span of battles in the order of play, and
 * nothing is stored between calls. A caller can therefore narrow the span first, as during_story
 * does, and count within the part that is left.
 */
#include "playtest/modes/campaign/record.h"

#include <fmt/core.h>

#include <algorithm>

namespace playtest::campaign {

using core::GameMode;

std::string name_of(Place place) {
    if (place.mode == GameMode::DailyDungeon) {
        constexpr std::array days{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
        constexpr std::array difficulties{"easy", "normal", "hard"};
        // Rows run through the difficulties of one day before the next day begins. With three to a
        // day, row 7 gives 7 / 3 = 2 and 7 % 3 = 1, "Wed normal". A row beyond the tables makes
        // at() throw.
        return fmt::format("{} {}", days.at(place.row / core::daily_difficulty_count),
                           difficulties.at(place.row % core::daily_difficulty_count));
    }
    return fmt::format("{} {}", place.mode == GameMode::Story ? "stage" : "floor", place.row + 1);
}

std::string describe(const Battle& battle) {
    // An end that is neither a clear nor a defeat is reported as "late".
    const char* end = battle.is_won() ? "won" : battle.end == BattleEnd::Defeated ? "fell" : "late";
    std::string line = fmt::format(
        "day {:2}  {:10}  {:6}  {:4}  {:3.0f} s  potions {:2}  dps {:5}  hp {:5}  weapon {:2}  aim "
        "{:4}",
        battle.day, name_of(battle.place),
        battle.attempt > 0 ? fmt::format("try {}", battle.attempt) : "replay", end, battle.seconds,
        battle.potions, battle.damage_per_second, battle.hit_points, battle.weapon_level,
        battle.accuracy);
    for (std::size_t index = 0; index < currencies.size(); ++index) {
        line += fmt::format("  {} {}", currencies[index].name(), battle.accounts[index].held());
    }
    return line;
}

int places_cleared(Battles battles, GameMode mode) {
    return static_cast<int>(std::ranges::count_if(battles, [mode](const Battle& battle) {
        return battle.place.mode == mode && battle.is_first_clear();
    }));
}

int losses(Battles battles, GameMode mode) {
    // Lost replays count too, since the attempt number is not looked at.
    return static_cast<int>(std::ranges::count_if(battles, [mode](const Battle& battle) {
        return battle.place.mode == mode && !battle.is_won();
    }));
}

int most_attempts(Battles battles, GameMode mode) {
    int most = 0;
    for (const Battle& battle : battles) {
        most = std::max(most, battle.place.mode == mode ? battle.attempt : 0);
    }
    return most;
}

// The span must not be empty, and the income is what had been earned as its last battle began.
// Holding 50 of an income of 200 gives 25. The lower bound of 1 keeps a currency that was never
// earned from dividing by zero.
double unspent_per_cent(Battles battles, std::size_t index, std::size_t currency) {
    const std::int64_t income = std::max<std::int64_t>(1, battles.back().accounts[currency].earned);
    return 100 * static_cast<double>(battles[index].accounts[currency].held()) /
           static_cast<double>(income);
}

// The search runs backwards, and the distance from the match to rend() is the length up to and
// including it. With ten battles and the last clear at index 6, that is 7, so indexes 0 to 6
// remain. Without a story clear the result is empty.
Battles during_story(Battles battles) {
    const auto last = std::find_if(battles.rbegin(), battles.rend(), [](const Battle& battle) {
        return battle.place.mode == GameMode::Story && battle.is_first_clear();
    });
    return battles.first(battles.rend() - last);
}

}  // namespace playtest::campaign
