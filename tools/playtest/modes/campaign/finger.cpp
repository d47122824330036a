/*
 * Plays through the screen as one finger would, finding controls by handler and place and then
 * tapping or dragging. Both gestures end in `rest`, which lets time pass, sees a new scene started
 * and then calls `after_gesture_`. Waiting goes through `wait_until`, which taps away popups
 * before it looks for what is wanted and fails after 60 seconds of game time. `reach`, `scroll_to`
 * and `visit` are built on that loop, while `find` and `try_press` look just once.
 */
#include "playtest/modes/campaign/finger.h"

#include <fmt/format.h>
#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "core/scenes.h"
#include "platform/failure.h"
#include "playtest/battle_player.h"

namespace playtest::campaign {
namespace {

/// Seconds of game time after which a wait counts as a dead end.
constexpr double patience = 60;

/// Controls that only move on, and are tapped whenever they can be reached.
constexpr std::array<std::string_view, 14> ways_onward{
    "Title_DailyRewards.Close_ShopWindow",
    "Title_DailyRewards.Close_Window_AutoRewards",
    "Loading_Exit_Combat_NewStage.ComfirmButton",
    "UI_MapScean.Close_GetWeapon",
    "UI_MapScean.Close_PetGet",
    "UI_MapScean.Close_FacebookWindow",
    "UI_MapScean.Do_NoReview",
    "EventManager.Close_FairyWindow",
    "Reward_Text.Open_Button",
    "Reward_Text.Close_Character_Get",
    "Reward_Text.Close_Weapon_Get",
    "Reward_Text.Close_Character_Smelting",
    "Reward_Text.Close_WeaponSmelting",
    "Reward_Text.Close_PetEvolution",
};

std::string_view tab_of(std::string_view scene) {
    static const std::map<std::string_view, std::string_view> tabs{
        {core::scenes::lobby, "BottomManu.LoadCombatIntroScean"},
        {core::scenes::team, "BottomManu.LoadTeamScean"},
        {core::scenes::weapons, "BottomManu.LoadItemScean"},
        {core::scenes::pets, "BottomManu.LoadPetScean"},
        {core::scenes::shop, "BottomManu.LoadShopScean"},
        {core::scenes::field, "BottomManu.LoadFieldScean"},
        {core::scenes::achievements, "BottomManu.LoadAchievementScean"},
    };
    // A scene without a tab makes `at` throw.
    return tabs.at(scene);
}

}  // namespace

// Gives the first match in hierarchy order. The handler must be equal, but `within` may be any
// part of the object's text. The added slash lets `within` close a name: "Slot1/" matches an
// object ending in "Slot1" but not one ending in "Slot10".
std::optional<Control> Finger::find(Target target) const {
    for (const Control& control : game_.controls()) {
        if (control.handler == target.handler &&
            (control.object + '/').find(target.within) != std::string::npos) {
            return control;
        }
    }
    return std::nullopt;
}

Control Finger::reach(Target target) {
    Control control;
    // The test also stores what it found, so the returned control is from the very look that ended
    // the wait, with no frame in between.
    const auto is_there = [&] {
        const std::optional<Control> found = find(target);
        control = found.value_or(Control{});
        return found.has_value();
    };
    wait_until(is_there, fmt::format("{} {}", target.handler, target.within));
    return control;
}

void Finger::scroll_to(Target target, Point list) {
    // An upward stroke brings up what lies further down the list, so the target has to be below
    // the part now in view.
    constexpr Point stroke{0, -200};
    wait_until(
        [&] {
            if (find(target)) {
                return true;
            }
            drag(list, list + stroke);
            return false;
        },
        fmt::format("{} in its list", target.within));
}

// The order inside the loop matters. After a popup is tapped the loop starts over, so `done` is
// asked only when no way onward is within reach. Since `done` may itself make gestures, as in
// `scroll_to`, it can use up some of the time.
void Finger::wait_until(const std::function<bool()>& done, std::string_view what) {
    const double deadline = game_.engine().time() + patience;
    while (game_.engine().time() < deadline) {
        if (close_popup()) {
            continue;
        }
        if (done()) {
            return;
        }
        rest();
    }
    // The set sorts the handlers and drops duplicates for the message.
    std::set<std::string> handlers;
    for (const Control& control : game_.controls()) {
        handlers.insert(control.handler);
    }
    platform::fail("a dead end in the scene \"{}\", waiting for {}; within reach: {}",
                   game_.scene(), what, fmt::join(handlers, " "));
}

bool Finger::close_popup() {
    for (const Control& control : game_.controls()) {
        if (std::ranges::count(ways_onward, control.handler) > 0) {
            tap(control.point);
            // Stops after one tap, because the tap runs frames and the list of controls is then
            // out of date.
            return true;
        }
    }
    return false;
}

// Neither waits nor clears popups. The result says whether there was a control to tap, not what
// the tap brought about.
bool Finger::try_press(Target target) {
    const std::optional<Control> control = find(target);
    if (control) {
        tap(control->point);
    }
    return control.has_value();
}

void Finger::tap(Point point) {
    game_.tap(point);
    rest();
}

void Finger::drag(Point from, Point to) {
    constexpr int steps = 12;
    game_.down(from);
    for (int step = 1; step <= steps; ++step) {
        game_.move(glm::mix(from, to, static_cast<float>(step) / steps));
    }
    // The finger holds still before it lifts, unlike in `Driver::drag`, which lets go while
    // moving.
    game_.wait(seconds_between_taps);
    game_.up();
    rest();
}

void Finger::visit(std::string_view scene) {
    // The tab is awaited even when the scene is already open, so popups are cleared and the tab is
    // within reach on return in that case too.
    const Control tab = reach({tab_of(scene)});
    if (game_.scene() != scene) {
        tap(tab.point);
        wait_until([&] { return game_.scene() == scene; }, scene);
    }
}

void Finger::rest() {
    game_.wait(seconds_between_taps);
    // A scene rearranges itself as it starts, so it is not looked at before.
    while (!game_.engine().scene_has_started()) {
        game_.frame();
    }
    // Comes last so that the callback sees a scene that has started.
    after_gesture_();
}

}  // namespace playtest::campaign
