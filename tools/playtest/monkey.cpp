/*
 * Plays at random, one weighted deed after another, and leans towards what has been tried least. A
 * deed that aims at a control gets the list from reachable_controls, which also settles where the
 * last press led, and choose then weighs it by the tallies and by the taps spent in each scene.
 * The monkey's rolls come from its own seeded generator, so adding, dropping or reordering one
 * changes the game that a seed plays.
 */
#include "playtest/monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/game_mode.h"
#include "core/keys.h"
#include "core/parser.h"
#include "core/scenes.h"
#include "platform/failure.h"
#include "platform/scene/object.h"
#include "platform/services/clock.h"
#include "platform/services/services.h"
#include "playtest/battle_player.h"

namespace playtest {
namespace {

namespace keys = core::keys;

constexpr int full_purse = 200'000;
constexpr std::size_t trail_length = 25;
constexpr double longest_without_controls = 30;
constexpr float hour = 3600;

/// One of `choices`, each as likely as its weight.
template <class Choices, class Weigh>
const auto& draw(platform::Random& random, const Choices& choices, Weigh weigh) {
    // Takes one pass: each choice replaces the one drawn so far with a chance of its weight over
    // the total up to there. With weights 1 and 3, the second takes over three times in four. The
    // choices must not be empty, and the result refers into them.
    float total = 0;
    const auto* drawn = &choices.front();
    for (const auto& choice : choices) {
        const float weight = std::invoke(weigh, choice);
        total += weight;
        if (random.range(0.0f, total) < weight) {
            drawn = &choice;
        }
    }
    return *drawn;
}

void put_back_to_the_middle(platform::Engine& engine) {
    platform::SaveStore& save = engine.save();
    platform::Random& random = engine.random();
    // The upper end of a whole-number range is left out, as the index here relies on. All the
    // numbers in the braces are worked out first, so a roll among them is used up even when
    // another number is picked.
    const auto one_of = [&](std::initializer_list<int> numbers) {
        return numbers.begin()[random.range(0, static_cast<int>(numbers.size()))];
    };
    // Most happens at the end of a chapter, and at the very end.
    const int stage =
        one_of({random.range(1, core::story_stage_count), core::stages_per_chapter - 1,
                core::stages_per_chapter, core::story_stage_count - 1});
    save.set(keys::Current_Normal_Map_Index, stage);
    save.set(keys::Clear_Normal_Map_Index, stage - 1);
    const int floor =
        one_of({1, random.range(1, core::tower_floor_count), core::tower_floor_count});
    save.set(keys::Current_Tower_Map_Index, floor);
    save.set(keys::Clear_Tower_Map_Index, floor - 1);
    // Each purse is drawn on its own. The largest int leaves no room for a gain, as one more would
    // overflow.
    for (const auto& key : {keys::Gold, keys::Iron, keys::Prism, keys::Potion}) {
        save.set(key, one_of({0, 50, full_purse, std::numeric_limits<int>::max()}));
    }
    save.set(keys::AutoAttackItem, one_of({0, 1}) == 1);
    save.set(keys::BuyingDay_DailyRewardPackage, engine.clock().now());

    const auto& tables = engine.find("Parser")->get<core::Parser>();
    for (const core::Row& card : tables.Character_Base_List) {
        save.set(keys::owned(card.text("CharacterID")), one_of({0, 0, 1, 500}));
    }
    for (const core::Row& weapon : tables.Weapon_Base_List) {
        const std::string& id = weapon.text("WeaponID");
        // One copy of the weapon in hand is kept, or the save would equip a weapon that it does
        // not own.
        const bool is_held = id == save.get(keys::Weapon_Equip);
        save.set(keys::owned(id), is_held ? 1 : one_of({0, 0, 1, 500}));
        // Often strong enough to win anywhere.
        save.set(keys::level(id), random.range(1, tables.Weapon_Table_Base.size()));
    }
}

}  // namespace

void set_up(Driver& game, Start start) {
    game.load(start == Start::SlotMachine ? "Menu" : core::scenes::title);
    if (start == Start::LateSave || start == Start::MiddleSave) {
        // Runs first, since the random progress is laid over what it leaves.
        game.call("UserData.TEST");
        if (start == Start::MiddleSave) {
            put_back_to_the_middle(game.engine());
        }
        game.wait(1);
    } else if (start == Start::RichSave) {
        for (const auto& key : {keys::Gold, keys::Iron, keys::Prism}) {
            game.engine().save().set(key, full_purse);
        }
    }
}

void Monkey::act() {
    struct Habit {
        float weight;
        void (Monkey::*perform)();
    };
    // The weights add up to 100, so each reads as a percentage: about 55 deeds in 100 are plain
    // presses.
    static constexpr std::array<Habit, 11> habits{{
        {55, &Monkey::press},
        {8, &Monkey::press_repeatedly},
        {6, &Monkey::press_several},
        {10, &Monkey::tap_anywhere},
        {1.5f, &Monkey::hold},
        {5, &Monkey::drag},
        {1, &Monkey::turn_wheel},
        {10, &Monkey::wait},
        {1, &Monkey::move_clock},
        {1, &Monkey::switch_network},
        {1.5f, &Monkey::fight_sensibly},
    }};
    (this->*draw(random_, habits, &Habit::weight).perform)();
}

void Monkey::play(int taps) {
    // One deed may tap as many as 39 times or not at all, so the count can run past the goal, and
    // some turns bring it no nearer.
    for (const int goal = taps_ + taps; taps_ < goal;) {
        act();
    }
}

void Monkey::press() {
    const Controls controls = reachable_controls();
    const Control& control = choose(controls);
    const std::string scene = game_.scene();
    note(fmt::format("presses {} on {}", control.handler, control.object));
    tap(control.point);
    // Set after the tap, because tap() clears it. The next call of reachable_controls that finds
    // controls uses it up.
    open_press_ = {control.handler, scene};
    // Several handlers can lie on one spot, and a press there counts for all of them. Looking them
    // up also gives every handler on the screen a tally, at zero if it was never pressed.
    for (const Control& binding : controls) {
        tallies_[binding.handler].presses += binding.point == control.point ? 1 : 0;
    }
    if (!one_in(3)) {
        game_.wait(random_.range(0.0f, 0.4f));
    }
}

/// On one spot, whatever comes to lie there.
void Monkey::press_repeatedly() {
    // A copy, as the list it is chosen from is gone at the end of this line.
    const Control control = choose(reachable_controls());
    const int count = random_.range(2, one_in(4) ? 40 : 6);
    const float pause = one_in(2) ? 0 : random_.range(0.0f, 0.2f);
    note(fmt::format("taps {} times, {:.2f} s apart, on {}", count, pause, control.handler));
    for (int left = count; left > 0; --left) {
        tap(control.point);
        if (pause > 0) {
            game_.wait(pause);
        }
    }
}

/// Faster than the screen can answer the first.
void Monkey::press_several() {
    const Controls controls = reachable_controls();
    for (int left = random_.range(2, 6); left > 0; --left) {
        // Chosen from the list made before the first tap, so the control may have gone by now.
        const Control& control = choose(controls);
        note(fmt::format("hurries to where {} was", control.handler));
        tap(control.point);
    }
}

void Monkey::tap_anywhere() {
    const Point point = anywhere();
    note(fmt::format("taps {} {}", point.x, point.y));
    tap(point);
}

void Monkey::hold() {
    const Control control = choose(reachable_controls());
    note(fmt::format("holds {}", control.handler));
    // Goes past tap(), so a hold does not count towards the goal of play().
    game_.down(control.point);
    game_.wait(random_.range(0.1f, 3.0f));
    game_.up();
}

void Monkey::drag() {
    const Point from = one_in(2) ? anywhere() : choose(reachable_controls()).point;
    const Point to = anywhere();
    note(fmt::format("drags from {} {} to {} {}", from.x, from.y, to.x, to.y));
    game_.drag(from, to, random_.range(0.02f, 0.4f));
}

void Monkey::turn_wheel() {
    note("turns the wheel");
    game_.move(anywhere());
    game_.wheel(random_.range(-30.0f, 30.0f));
}

void Monkey::wait() {
    const float seconds = random_.range(0.0f, one_in(40) ? 60.0f : 2.0f);
    note(fmt::format("waits {:.2f} s", seconds));
    game_.wait(seconds);
}

void Monkey::move_clock() {
    constexpr std::array spans{hour / 6, 9 * hour, 30 * hour, 30 * hour, 240 * hour, 9000 * hour};
    const float span = spans[random_.range(0, std::ssize(spans))];
    // Leans forward: a span of ten minutes gives anything from 300 s back to 600 s on.
    const float seconds = std::round(random_.range(-span / 2, span));
    note(fmt::format("moves the clock by {} s", seconds));
    game_.clock(seconds);
}

/// Much of the game needs the network, so it is mostly on.
void Monkey::switch_network() {
    // A network that is off comes back for certain; one that is on goes off one time in three.
    const bool reachable = !game_.engine().services().network().reachable() || !one_in(3);
    note(reachable ? "has the network on" : "switches the network off");
    game_.network(reachable);
}

/// Chance alone seldom wins a battle. These taps are not counted.
void Monkey::fight_sensibly() {
    if (game_.scene() != core::scenes::combat || !game_.engine().scene_has_started()) {
        return;
    }
    const float seconds = random_.range(1.0f, 60.0f);
    note(fmt::format("fights sensibly for {:.2f} s", seconds));
    const double end = game_.engine().time() + seconds;
    BattlePlayer player{game_,
                        {.boss = one_in(2) ? Tactics::Boss::Capture : Tactics::Boss::Finish,
                         .catches_pets = one_in(2)}};
    // It hands over at the boss's fate and at an ending, where there is most to go wrong.
    player.play_until([&] {
        return game_.engine().time() > end || game_.scene() != core::scenes::combat ||
               player.can_press("Enemy_New.Choice_Boss_Dead") || player.has_ended();
    });
}

Monkey::Controls Monkey::reachable_controls() {
    constexpr double glance_seconds = 0.1;
    const double deadline = game_.engine().time() + longest_without_controls;
    while (game_.engine().time() < deadline) {
        if (game_.engine().scene_has_started()) {
            if (Controls controls = game_.controls(); !controls.empty()) {
                // Settles the last press on the first screen with controls. The exchange forgets
                // it either way, so a change of scene that comes later is not put down to it.
                if (const auto press = std::exchange(open_press_, {});
                    press && press->second != game_.scene()) {
                    tallies_[press->first].leads_to = game_.scene();
                }
                return controls;
            }
        }
        game_.wait(glance_seconds);
    }
    platform::fail("dead end: nothing to tap for {} seconds", longest_without_controls);
}

const Control& Monkey::choose(const Controls& controls) {
    return draw(random_, controls, [&](const Control& control) {
        const Tally& tally = tallies_[control.handler];
        const auto twins = std::ranges::count(controls, control.handler, &Control::handler);
        // A handler pressed three times, with one control, weighs 1 / sqrt(4) = 0.5. Four controls
        // of one unpressed handler weigh 0.5 each, so a long list does not crowd out the rest. The
        // added one keeps the divisor from zero.
        const float novelty = 1 / std::sqrt(static_cast<float>((tally.presses + 1) * twins));
        return tally.leads_to.empty() ? novelty : novelty * urge_to_go_to(tally.leads_to);
    });
}

/// Slight, or no scene would be played in any depth, but stronger towards a neglected one.
float Monkey::urge_to_go_to(const std::string& scene) {
    constexpr float between_equals = 0.1f;
    constexpr int head_start = 50;
    // With 150 taps here and none there, neglect is 200 / 50 = 4, its square 16 and the result
    // 1.6. The clamp keeps the result between 0.02 and 2, and the head start keeps the first few
    // taps from swinging it.
    const float neglect = static_cast<float>(taps_by_scene_[game_.scene()] + head_start) /
                          static_cast<float>(taps_by_scene_[scene] + head_start);
    return between_equals * std::clamp(neglect * neglect, 0.2f, 20.0f);
}

void Monkey::tap(Point point) {
    ++taps_;
    ++taps_by_scene_[game_.scene()];
    // Any further tap could be what changes the scene, so the earlier press no longer gets the
    // credit.
    open_press_.reset();
    game_.tap(point);
}

Point Monkey::anywhere() {
    return {random_.range(0, static_cast<int>(platform::canvas_width)),
            random_.range(0, static_cast<int>(platform::canvas_height))};
}

void Monkey::note(std::string_view deed) {
    trail_.push_back(fmt::format("  [{:.2f} {}] {}", game_.engine().time(), game_.scene(), deed));
    if (trail_.size() > trail_length) {
        trail_.pop_front();
    }
}

std::string Monkey::trail() const {
    return fmt::format("{}", fmt::join(trail_, "\n"));
}

}  // namespace playtest
