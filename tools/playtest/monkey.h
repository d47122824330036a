#pragma once

#include <deque>
#include <map>
#include <string>

#include "playtest/driver.h"

namespace playtest {

/// Where a monkey is let loose.
enum class Start {
    NewSave,
    /// A new save with a full purse, so that there is much to gain for the first time.
    RichSave,
    /// The developer's set-up, which owns everything.
    LateSave,
    /// The same, put back to a random stage and floor, with a random purse and gaps in what it
    /// owns.
    MiddleSave,
    SlotMachine,
};

/// Takes a game that has just been started there.
void set_up(Driver& game, Start start);

/// Plays at random: it taps, drags, waits, moves the clock and switches the network. It favours the
/// controls and the scenes that it has tried least, and so finds its way into every corner. The
/// same seed plays the same game in the same way.
class Monkey {
public:
    /// What became of the taps on one handler's controls.
    struct Tally {
        int presses = 0;
        /// The scene that one last led to; empty when none has left its own.
        std::string leads_to;
    };

    Monkey(Driver& game, std::uint64_t seed) : game_(game), random_(~seed) {}

    /// Does one thing. A screen that offers nothing to tap for a long time is a failure.
    void act();
    /// Acts until it has tapped at least that many times more.
    void play(int taps);

    int taps() const { return taps_; }
    /// By "Class.Method".
    const std::map<std::string, Tally>& tallies() const { return tallies_; }
    const std::map<std::string, int>& taps_by_scene() const { return taps_by_scene_; }
    /// The last things that it did, a line each.
    std::string trail() const;

private:
    using Controls = std::vector<Control>;

    void press();
    void press_repeatedly();
    void press_several();
    void tap_anywhere();
    void hold();
    void drag();
    void turn_wheel();
    void wait();
    void move_clock();
    void switch_network();
    void fight_sensibly();

    /// Waits until there are some.
    Controls reachable_controls();
    const Control& choose(const Controls& controls);
    float urge_to_go_to(const std::string& scene);
    void tap(Point point);
    Point anywhere();
    bool one_in(int count) { return random_.range(0, count) == 0; }
    void note(std::string_view deed);

    Driver& game_;
    platform::Random random_;
    int taps_ = 0;
    std::map<std::string, Tally> tallies_;
    std::map<std::string, int> taps_by_scene_;
    /// The handler and the scene of a press, until it is seen where that led.
    std::optional<std::pair<std::string, std::string>> open_press_;
    std::deque<std::string> trail_;
};

}  // namespace playtest
