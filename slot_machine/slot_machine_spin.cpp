/*
 * Runs a spin from the button to the payout. Spin checks and clears, and DoRoll fixes the stake,
 * starts one RepeatAction per reel and blocks input. After roll_seconds FindMatch reads the
 * window, charges, pays, records the wins, and starts the highlight and any following spin. The
 * steps overlap as coroutines kept in order only by their delays, so the timing constants depend
 * on one another.
 */
#include "platform/audio/audio_source.h"
#include "slot_machine/slot_machine.h"
#include "slot_machine/tile.h"

namespace slot_machine {
namespace {

constexpr int first_reel = 0;
// Of a reel's seven positions, 2, 3 and 4 are the window; the others lie below and above it.
constexpr int lowest_shown_position = 2;

constexpr float roll_step_seconds = 0.1f;
// Must be at least the number of cells in a reel: eight steps send all seven through the top, so
// each gets a new symbol.
constexpr int first_reel_steps = 8;
// Reel 4 makes 8 + 3 * 4 = 20 steps, the last of them 1.9 seconds after the start, which has to
// stay below roll_seconds.
constexpr int more_steps_each_reel = 3;
/// The last reel has settled by then.
constexpr float roll_seconds = 2.2f;

constexpr float seconds_per_lane = 0.3f;
constexpr float celebration_delay = 0.1f;

// Counted from when the winning lanes have been shown.
constexpr float free_spins_title_shown = 1.0f;
constexpr float next_spin_delay = 2.2f;
// Later than next_spin_delay, so the title is still up when the next spin begins.
constexpr float free_spins_title_hidden = 3.0f;

/// Less than this is the rounding of a sum of frames, and not worth a wait.
constexpr double no_time = 1e-4;

}  // namespace

void SlotMachine::Spin() {
    if (!can_spin()) {
        return;
    }
    ClearChoice();
    DoRoll();
    spinSound->play();
}

void SlotMachine::DoRoll() {
    // Taken before anything rolls, because the bet buttons still work during the roll and change
    // totalBet and bet.
    stake_ = {totalBet, bet};
    for (int index = 0; index < std::ssize(lines); ++index) {
        const Ref<Object> reel = lines[index];
        start(RepeatAction(
            roll_step_seconds, first_reel_steps + more_steps_each_reel * index,
            [reel] { reel->send("RollCells", true); }, [this] { stopSound->play(); },
            [reel] { reel->send("RollCells", false); }));
    }
    isInput = false;
    start(DelayAction(roll_seconds, [this] {
        isInput = true;
        FindMatch(first_reel, lowest_shown_position);
    }));
}

// Each step is timed from the first, and late ones are caught up. Waits that were each rounded up
// to a frame would leave the last reel rolling when its symbols are paid.
Routine SlotMachine::RepeatAction(float dTime, int count, Action step, Action before_last,
                                  Action last) {
    double due = engine().time();
    for (; count > 1; --count) {
        step();
        // Runs right after the last ordinary step, one dTime before last; for a reel, the stop
        // sound precedes the final bounce. With a count of 1 neither step nor before_last runs.
        if (count == 2) {
            before_last();
        }
        // Advances by exactly dTime however late the frame is; if the next step is already due,
        // the loop goes on without waiting.
        due += dTime;
        if (const double left = due - engine().time(); left > no_time) {
            co_await seconds(static_cast<float>(left));
        }
    }
    last();
}

Routine SlotMachine::DelayAction(float dTime, Action action) {
    co_await seconds(dTime);
    action();
}

Window SlotMachine::window_at(int baseX, int baseY) const {
    Window window;
    for (int reel = 0; reel < reel_count; ++reel) {
        for (int row = 0; row < window_rows; ++row) {
            window[reel][row] = cell(baseX + reel, baseY + row).GetTileType();
        }
    }
    return window;
}

void SlotMachine::FindMatch(int baseX, int baseY) {
    const Matches matches = find_matches(window_at(baseX, baseY), lanes);
    // The charge comes before free spins are added, so the spin that wins them is still charged by
    // the count it began with.
    charge();
    pay(matches.score);
    note_wins(matches.wins);
    if (!matches.wins.empty()) {
        show_wins(baseX, baseY);
    }
    // Tested after charge has used up a free spin, so the last one schedules no successor unless
    // auto mode or new scatters call for it.
    if (isAuto || matches.grants_free_spins() || totalFreeSpins > 0) {
        schedule_next_spin(matches, baseX, baseY);
    }
    if (matches.score > 0) {
        const bool with_coins = matches.score > stake_.total;
        start(DelayAction(celebration_delay, [this, with_coins] { celebrate(with_coins); }));
    }
}

void SlotMachine::charge() {
    // A free spin costs one from the counter in place of money; the counter's display goes when it
    // reaches 0.
    if (totalFreeSpins < 1) {
        PlusMoney(-stake_.total);
        return;
    }
    SetFreeSpins(--totalFreeSpins);
    if (totalFreeSpins == 0) {
        DisplayFreeSpins(false);
    }
}

void SlotMachine::pay(int score) {
    // A score of 25 line bets at 2 per lane wins 50.
    const int win = score * stake_.per_lane;
    SetWin(win);
    // Counting a win of nothing would cut short the count down of the charge.
    if (win > 0) {
        PlusMoney(win);
    }
}

// The three lists run in parallel: entry i of each belongs to the same win. They must be filled
// before show_wins, which takes its step count from them.
void SlotMachine::note_wins(const std::vector<LaneWin>& wins) {
    bingoList.clear();
    typeList.clear();
    countList.clear();
    if (!wins.empty()) {
        engine().log("-------------------");
    }
    for (const LaneWin& win : wins) {
        bingoList.push_back(win.lane);
        typeList.push_back(win.symbol);
        countList.push_back(win.count);
        engine().log(log_line(win));
    }
}

void SlotMachine::show_wins(int baseX, int baseY) {
    isHighlight = true;
    // Two wins make three steps, at 0, 0.3 and 0.6 seconds: one for each lane and a last one that
    // clears the line.
    start(RepeatAction(
        seconds_per_lane, static_cast<int>(bingoList.size()) + 1,
        [this, baseX, baseY] { DisplayHighlight(baseX, baseY); }, [] {},
        [this] { ClearHighlight(); }));
}

void SlotMachine::schedule_next_spin(const Matches& matches, int baseX, int baseY) {
    // One interval more than there are wins, so two wins give 0.9 seconds and the next spin starts
    // at 3.1. Spin checks can_spin again at that moment.
    const float lanes_shown = (matches.wins.size() + 1) * seconds_per_lane;
    start(DelayAction(lanes_shown + next_spin_delay, [this] { Spin(); }));
    engine().log(fmt::format("totalScatter : {}", matches.scatters));
    if (!matches.grants_free_spins()) {
        return;
    }
    // Adds to the spins that are left, so scatters during free spins extend the run.
    totalFreeSpins += PayData::totalFreeSpins;
    SetFreeSpins(totalFreeSpins);
    start(DelayAction(lanes_shown + free_spins_title_shown,
                      [this, baseX, baseY] { announce_free_spins(baseX, baseY); }));
    start(DelayAction(lanes_shown + free_spins_title_hidden, [this] { DisplayFxTitle(false); }));
}

}  // namespace slot_machine
