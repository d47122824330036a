/*
 * Measures a finished campaign against fixed ranges and fails the run when a figure lies outside
 * its own. The judges turn a span of battles into findings by way of the counting functions of the
 * record, and report prints these and decides the outcome. Judging itself never fails on a bad
 * figure, so a caller can gather the findings of several players before reporting them.
 */
#include "playtest/modes/campaign/targets.h"

#include <algorithm>

#include "platform/failure.h"
#include "playtest/modes/campaign/player.h"

namespace playtest::campaign {
namespace {

using core::GameMode;

/// The player spends whenever something is worth having, so a large pile means that nothing was.
int largest_pile(Battles battles, std::size_t currency) {
    // The peak is kept as a fraction and cut to a whole number at the end, so 33.9 is judged as
    // 33. Without battles it stays 0.
    double pile = 0;
    for (std::size_t index = 0; index < battles.size(); ++index) {
        pile = std::max(pile, unspent_per_cent(battles, index, currency));
    }
    return static_cast<int>(pile);
}

// The count is both ends of the range, so one place too few misses the target.
Finding all_cleared(const char* what, Battles battles, GameMode mode, int count) {
    return {what, places_cleared(battles, mode), count, count};
}

}  // namespace

// Needs at least one battle, because the first is read at once. If that one was not won, its time
// is entered as 0, which lies below the range and misses the target. Figures about the story's
// course use only the battles up to its last clear, while clears, tower losses and unspent
// currency take in the whole campaign.
std::vector<Finding> judge_sensible_player(Battles battles) {
    const Battle& first = battles.front();
    const Battles story = during_story(battles);
    std::vector<Finding> findings{
        all_cleared("stages cleared", battles, GameMode::Story, core::story_stage_count),
        all_cleared("floors cleared", battles, GameMode::Tower, core::tower_floor_count),
        all_cleared("dungeons cleared", battles, GameMode::DailyDungeon, core::daily_dungeon_count),
        {"seconds to win the first stage without a potion",
         first.is_won() ? static_cast<int>(first.seconds) : 0, 40, 80},
        {"battles of any kind until the story's end", static_cast<int>(story.size()),
         core::story_stage_count, 200},
        {"most tries at one stage", most_attempts(story, GameMode::Story), 1, most_story_attempts},
        {"story battles lost", losses(during_story(battles), GameMode::Story), 0, 40},
        {"tower battles lost", losses(battles, GameMode::Tower), 0, 80},
    };
    for (std::size_t index = 0; index < currencies.size(); ++index) {
        findings.push_back(
            {fmt::format("per cent of all {} that ever lay unspent", currencies[index].name()),
             largest_pile(battles, index), 0, 33});
    }
    return findings;
}

Finding judge_careless_player(const std::string& who, Battles battles) {
    // The division counts whole chapters, and the player is stuck in the one after. If a chapter
    // had ten stages, 25 clears would give 25 / 10 + 1 = 3.
    const int chapter = places_cleared(battles, GameMode::Story) / core::stages_per_chapter + 1;
    return {"chapter that stops a player " + who, chapter, 1, 3};
}

void report(const std::vector<Finding>& findings) {
    for (const Finding& finding : findings) {
        fmt::print("{:6}  {:4}  {} ({} to {})\n", finding.is_met() ? "met" : "MISSED",
                   finding.figure, finding.what, finding.least, finding.most);
    }
    // The loop above has printed every finding by now, so the failure only needs to name the first
    // one missed.
    const auto missed = std::ranges::find_if_not(findings, &Finding::is_met);
    if (missed != findings.end()) {
        platform::fail("a target was missed: {}", missed->what);
    }
}

}  // namespace playtest::campaign
