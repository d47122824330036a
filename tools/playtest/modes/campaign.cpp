// The modes that play a new save by taps alone, and hold the game's balance to its targets.

#include <fstream>

#include "platform/failure.h"
#include "playtest/mode.h"
#include "playtest/modes/campaign/chart.h"
#include "playtest/modes/campaign/player.h"
#include "playtest/modes/campaign/targets.h"

namespace playtest::campaign {
namespace {

// Takes its own copy of the options in order to silence the log. A save that already holds the
// start key is refused before the first tap.
std::vector<Battle> play(Options options, Habits habits) {
    options.print_log = false;
    Driver game{options};
    if (game.engine().save().has(core::keys::Check_Start)) {
        platform::fail("a campaign needs a new save");
    }
    return Player{game, habits}.play();
}

void play_sensibly(const Options& options, const std::string&) {
    report(judge_sensible_player(play(options, {})));
}

void play_and_draw(const Options& options, const std::string& path) {
    const std::vector<Battle> battles = play(options, {});
    // The flush forces the text out, so that a failed write shows in the stream's state as a
    // failed open does. The chart is written before the verdict, which leaves a picture to look at
    // even if `report` throws.
    if (!(std::ofstream{path} << progress_chart(battles) << std::flush)) {
        platform::fail("cannot write \"{}\"", path);
    }
    report(judge_sensible_player(battles));
}

void play_carelessly(const Options& given, const std::string&) {
    Options options = given;
    // Two campaigns follow and each needs a new save. In a shared folder the second would find the
    // first one's progress and be refused, so `--save` has no effect here.
    options.save_folder.clear();
    report({judge_careless_player("who neither upgrades nor fills the deck",
                                  play(options, {.fills_deck = false, .upgrades = false})),
            judge_careless_player("who only fills the deck", play(options, {.upgrades = false}))});
}

}  // namespace

// A `const` at namespace scope is normally private to its source file. The `extern` declarations
// in `mode.h` are what let `main.cpp` take the addresses of these three.
const Mode sensible{"--campaign", "", "Plays a new save to the end, as a sensible player would",
                    play_sensibly};
const Mode charted{"--chart", "FILE", "Plays the campaign and draws its progress as an SVG",
                   play_and_draw};
const Mode careless{"--careless", "", "Checks that players who never upgrade are stopped early",
                    play_carelessly};

}  // namespace playtest::campaign
