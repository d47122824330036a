/*
 * Runs a table of transitions over named parameters and plays the clip named after the state it
 * arrives at. The setters only store parameters; on_frame holds them against the table, and the
 * first transition that applies goes through take to enter, which restarts the ClipPlayer and
 * records the state. A parameter comes into being when it is first set.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/clip_player.h"
#include "platform/approach.h"
#include "platform/scene/describe.h"

namespace platform {

void Animator::describe(Description<Animator> type) {
    declare(type, "table", &Animator::table_);
    DECLARE(type, speed);
}

const Animator::Parameter* Animator::find(std::string_view name) const {
    const auto found = std::ranges::find(parameters_, name, &NamedParameter::name);
    return found == parameters_.end() ? nullptr : &found->parameter;
}

// The reference lasts only until parameters_ next grows or shrinks, so callers assign through it
// at once.
Animator::Parameter& Animator::at(std::string_view name) {
    const auto found = std::ranges::find(parameters_, name, &NamedParameter::name);
    if (found != parameters_.end()) {
        return found->parameter;
    }
    parameters_.push_back({std::string{name}, {}});
    return parameters_.back().parameter;
}

void Animator::set_trigger(std::string_view name) {
    at(name) = {1, true};
}

void Animator::set_float(std::string_view name, float value) {
    at(name) = {value};
}

void Animator::set_float(std::string_view name, float value, float damp_time, float time_step) {
    // The lag is the share of the gap that remains: for a value of 10, a parameter at 0 and a lag
    // of 0.25 the result is 7.5. Without a damp time the value is taken at once.
    const float lag = damp_time > 0 ? 1 - share_approached(1 / damp_time, time_step) : 0;
    set_float(name, std::lerp(value, parameter(name), lag));
}

float Animator::parameter(std::string_view name) const {
    const Parameter* found = find(name);
    return found == nullptr ? 0 : found->value;
}

void Animator::on_frame() {
    player().rate = speed;
    if (state_.empty() && !table_.first_state.empty()) {
        enter(table_.first_state, 0);
    }
    // Table order is priority, and at most one transition is taken in a frame.
    for (const Transition& transition : table_.transitions) {
        if (applies(transition)) {
            take(transition);
            return;
        }
    }
}

void Animator::on_disable() {
    state_.clear();
    parameters_.clear();
}

ClipPlayer& Animator::player() {
    if (ClipPlayer* player = player_.get()) {
        return *player;
    }
    ClipPlayer* player = object().find<ClipPlayer>();
    player_ = player ? *player : object().add<ClipPlayer>();
    return *player_;
}

bool Animator::applies(const Transition& transition) {
    if (!transition.from.empty() && transition.from != state_) {
        return false;
    }
    bool triggered = false;
    for (const Condition& condition : transition.conditions) {
        const Parameter* found = find(condition.parameter);
        const Parameter parameter = found == nullptr ? Parameter{} : *found;
        if (!condition.holds_for(parameter.value)) {
            return false;
        }
        triggered |= parameter.is_trigger;
    }
    // A flag that stays set would otherwise hold its state at the first frame.
    const bool restarts_untriggered =
        transition.from.empty() && transition.to == state_ && !triggered;
    // Progress counts whole passes too, so an exit time of 1.5 waits for the middle of the second
    // pass.
    return !restarts_untriggered && player().progress() >= transition.exit_time;
}

void Animator::take(const Transition& transition) {
    // Only triggers that this transition names are used up; others stay set for a later one.
    for (const Condition& condition : transition.conditions) {
        std::erase_if(parameters_, [&](const NamedParameter& named) {
            return named.parameter.is_trigger && named.name == condition.parameter;
        });
    }
    enter(transition.to, transition.fade_seconds);
}

void Animator::enter(std::string_view state, float fade_seconds) {
    ClipPlayer& clips = player();
    // cross_fade leaves a clip that is already playing alone, so without this stop a state could
    // not be entered afresh.
    clips.stop();
    clips.cross_fade(state, fade_seconds);
    state_ = state;
}

}  // namespace platform
