/*
 * Plays a battle in turns measured in game time. play_until() runs frames until the next turn is
 * due, takes one snapshot of the reachable controls, asks the caller's condition and then lets
 * take_turn() tap at most one of them. The checks in take_turn() stand in order of priority, and
 * the first that finds its control ends the turn. play() runs this until a way out appears and
 * tells the ending from it; leave() then taps it.
 */
#include "playtest/battle_player.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "combat_skills/taming.h"
#include "platform/failure.h"

namespace playtest {
namespace {

constexpr std::string_view exit_with_pay = "GameManager.Go_Lobby";
constexpr std::string_view exit_without_pay = "GameManager.Go_Loading_Exit_Combat_Dead";
constexpr std::string_view stop_taming_marker = "Taming.CheckTiming";

/// Controls that are tapped whenever they can be reached.
constexpr std::array<std::string_view, 11> always_tapped{
    "Stage.Tutorial_Button_0", "Stage.Tutorial_Button_1",    "Stage.Tutorial_Button_2",
    "Stage.Tutorial_Button_3", "Stage.Press_Conversation",   "Reward_Text.Close_Character_Get",
    "Taming.Close_Sucsuss",    "Taming.Close_Fail",          "Taming.Input_S",
    "Taming.Input_F",          "InfinityAttack.SkillAction",
};

}  // namespace

BattleEnd BattlePlayer::play() {
    play_until([this] { return has_ended(); });
    // way_out() cannot be null here: the condition has just found it in the same snapshot of
    // controls.
    if (way_out()->handler == exit_with_pay) {
        return BattleEnd::Cleared;
    }
    // Both lost endings offer the same way out, so only the game's own flag tells them apart.
    return driver_.get("GameManager.GameOver").flag() ? BattleEnd::Defeated : BattleEnd::TimedOut;
}

void BattlePlayer::leave() {
    // If the battle is already over this returns without a tap, but it still refreshes the
    // controls that way_out() looks through.
    play();
    driver_.tap(way_out()->point);
}

void BattlePlayer::play_until(const std::function<bool()>& done) {
    // Counted from this call, so each call has the full patience to itself.
    const double deadline = driver_.engine().time() + tactics_.patience;
    while (true) {
        while (driver_.engine().time() < next_turn_) {
            driver_.frame();
        }
        controls_ = driver_.controls();
        // Asked before the deadline is checked, so an end that comes just in time or a little late
        // still counts.
        if (done()) {
            return;
        }
        if (driver_.engine().time() > deadline) {
            platform::fail("the battle has come to no end in {} seconds", tactics_.patience);
        }
        take_turn();
    }
}

void BattlePlayer::take_turn() {
    // Set even if nothing gets tapped. Otherwise play_until() would go round again without running
    // a frame, and game time would stand still.
    next_turn_ = driver_.engine().time() + seconds_between_taps;
    if (wants_potion() && try_tap("MainUI.Potion")) {
        return;
    }
    // any_of stops at the first handler that could be tapped, which keeps the turn to a single
    // tap.
    if (std::ranges::any_of(always_tapped, [this](auto handler) { return try_tap(handler); })) {
        return;
    }
    if (find(stop_taming_marker)) {
        wait_for_taming_marker();
        try_tap(stop_taming_marker);
        return;
    }
    const bool captures = tactics_.boss == Tactics::Boss::Capture;
    if (try_tap(captures ? "Enemy_New.Choice_Boss_Live" : "Enemy_New.Choice_Boss_Dead")) {
        return;
    }
    if (wants_pet() && try_tap("MainUI.Pet_Button")) {
        return;
    }
    // With attacks off, a turn that gets this far passes without a tap.
    if (tactics_.attacks) {
        try_tap("WeaponManager.Do_AttackButtonDown");
    }
}

bool BattlePlayer::is_fighting() const {
    return driver_.get("GameManager.oncombat").text() == "On";
}

bool BattlePlayer::wants_potion() const {
    return is_fighting() && driver_.get("MainUI.Potion_On").flag() &&
           driver_.get("MainUI.ActivePC_HP_Bar").number() < tactics_.potion_below &&
           driver_.get("MainUI.Potion_Label").text() != "0";
}

bool BattlePlayer::wants_pet() const {
    return is_fighting() && !driver_.get("MainUI.Pet_Use").flag() &&
           !driver_.get("Enemy_New.MonsterCount_Label").flag();
}

/// The marker stops where it is when the finger comes down.
void BattlePlayer::wait_for_taming_marker() {
    constexpr float window_centre = 360;
    constexpr double longest_wait = 10;

    const auto& taming = driver_.engine().find("Taming")->get<combat_skills::Taming>();
    // A TamingBarSize of 100 gives 50 to either side, so x counts as inside between 310 and 410,
    // both excluded.
    const float half_window = static_cast<float>(taming.TamingBarSize) / 2;
    const double deadline = driver_.engine().time() + longest_wait;
    const auto is_inside = [&] {
        return std::abs(taming.Point->position().x - window_centre) < half_window;
    };
    // Waits until being inside matches what the tactics ask for, so a player who wants to miss
    // waits for the marker to be outside. After ten seconds it gives up, and the caller taps
    // anyway.
    while (is_inside() != tactics_.catches_pets && driver_.engine().time() < deadline) {
        driver_.frame();
    }
}

// The pointer leads into controls_ and is good only until play_until() replaces the snapshot.
const Control* BattlePlayer::find(std::string_view handler) const {
    const auto found = std::ranges::find(controls_, handler, &Control::handler);
    return found == controls_.end() ? nullptr : &*found;
}

const Control* BattlePlayer::way_out() const {
    // The paying exit wins if both can be reached, so play() then reports the battle as cleared.
    const Control* paying = find(exit_with_pay);
    return paying ? paying : find(exit_without_pay);
}

bool BattlePlayer::try_tap(std::string_view handler) {
    const Control* control = find(handler);
    if (control) {
        // Counted again from the tap itself, because waiting for the taming marker may have used
        // up time since the turn began.
        next_turn_ = driver_.engine().time() + seconds_between_taps;
        driver_.tap(control->point);
    }
    return control != nullptr;
}

}  // namespace playtest
