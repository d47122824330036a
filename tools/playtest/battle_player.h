#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "playtest/driver.h"

namespace playtest {

/// A person manages five taps a second.
inline constexpr double seconds_between_taps = 0.2;

/// How a `BattlePlayer` likes to play.
struct Tactics {
    enum class Boss { Capture, Finish };

    Boss boss = Boss::Capture;
    /// Drinks a potion below this share of the hit points; 0 never drinks.
    float potion_below = 0.45f;
    /// Whether it swings the weapon at all.
    bool attacks = true;
    /// Whether it stops the taming game's marker inside the window, or outside it.
    bool catches_pets = true;
    /// Seconds of game time after which a battle counts as a dead end.
    double patience = 600;
};

enum class BattleEnd { Cleared, Defeated, TimedOut };

/// Plays the battle on screen as a person would: it reads the screen and taps, at most five times a
/// second. It knows its way through the tutorial, the talks, the combo, the taming game, the boss
/// window and the card overlay, and calls the pet on the boss.
///
///     BattlePlayer player{driver, {.boss = Tactics::Boss::Finish}};
///     if (player.play() == BattleEnd::Cleared) { ... }
///     player.leave();
class BattlePlayer {
public:
    explicit BattlePlayer(Driver& driver, Tactics tactics = {})
        : driver_(driver), tactics_(tactics) {}

    /// Plays until one of the endings offers its way out.
    BattleEnd play();
    /// Plays until the condition holds. It is asked before each tap. A dead end is a failure.
    void play_until(const std::function<bool()>& done);
    /// Plays to the end if need be, and takes the way out. The next scene has then been loaded.
    void leave();

    // What it sees this turn, for the condition of `play_until`.

    bool can_press(std::string_view handler) const { return find(handler) != nullptr; }
    bool has_ended() const { return way_out() != nullptr; }

private:
    void take_turn();
    bool is_fighting() const;
    bool wants_potion() const;
    bool wants_pet() const;
    void wait_for_taming_marker();
    const Control* find(std::string_view handler) const;
    const Control* way_out() const;
    /// Taps the control bound to that handler, and says whether there was one.
    bool try_tap(std::string_view handler);

    Driver& driver_;
    Tactics tactics_;
    /// What a finger could reach at the start of this turn.
    std::vector<Control> controls_;
    double next_turn_ = 0;
};

}  // namespace playtest
