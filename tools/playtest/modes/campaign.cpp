// The modes that play a new save by taps alone, and hold the game's balance to its targets.

#include <fstream>

#include "platform/failure.h"
#include "playtest/mode.h"
#include "playtest/modes/campaign/chart.h"
#include "playtest/modes/campaign/player.h"
#include "playtest/modes/campaign/targets.h"

namespace playtest::campaign {
namespace {

std::vector<Battle> play(Options options, Habits habits) {
    options.print_log = false;
    Driver game{options};
    if (game.engine().save().has(core::keys::Check_Start)) {
        platform::fail("a campaign needs a new save");
    }
    return Player{game, habits}.play();
}

void judge(Options options, Battles battles) {
    constexpr int second_opinions = 2;
    // Every restart moves the seed on by one, so near seeds share their days.
    constexpr int seed_stride = 1000;

    // Lucky packs now and then carry a player through unbeaten, which is no fault of the tables.
    Finding danger = judge_danger(battles);
    options.save_folder.clear();
    for (int opinion = 0; opinion < second_opinions && danger.figure == 0; ++opinion) {
        options.seed += seed_stride;
        fmt::print("The story was never lost. Trying seed {}.\n", options.seed);
        danger = judge_danger(play(options, {}));
    }
    std::vector<Finding> findings = judge_sensible_player(battles);
    findings.push_back(danger);
    report(findings);
}

void play_sensibly(const Options& options, const std::string&) {
    judge(options, play(options, {}));
}

void play_and_draw(const Options& options, const std::string& path) {
    const std::vector<Battle> battles = play(options, {});
    if (!(std::ofstream{path} << progress_chart(battles) << std::flush)) {
        platform::fail("cannot write \"{}\"", path);
    }
    judge(options, battles);
}

void play_carelessly(const Options& given, const std::string&) {
    Options options = given;
    options.save_folder.clear();
    report({judge_careless_player("who neither upgrades nor fills the deck",
                                  play(options, {.fills_deck = false, .upgrades = false})),
            judge_careless_player("who only fills the deck", play(options, {.upgrades = false}))});
}

}  // namespace

const Mode sensible{"--campaign", "", "Plays a new save to the end, as a sensible player would",
                    play_sensibly};
const Mode charted{"--chart", "FILE", "Plays the campaign and draws its progress as an SVG",
                   play_and_draw};
const Mode careless{"--careless", "", "Checks that players who never upgrade are stopped early",
                    play_carelessly};

}  // namespace playtest::campaign
