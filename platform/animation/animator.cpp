#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/clip_player.h"
#include "platform/scene/describe.h"

namespace platform {

void Animator::describe(Description<Animator> type) {
    declare(type, "table", &Animator::table_);
    DECLARE(type, speed);
}

void Animator::set_trigger(std::string_view name) {
    parameters_[std::string{name}] = {1, true};
}

void Animator::set_float(std::string_view name, float value) {
    parameters_[std::string{name}] = {value};
}

void Animator::set_float(std::string_view name, float value, float damp_time, float time_step) {
    const float lag = damp_time > 0 ? std::exp(-time_step / damp_time) : 0;
    set_float(name, std::lerp(value, parameter(name), lag));
}

float Animator::parameter(std::string_view name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? 0 : found->second.value;
}

void Animator::on_frame() {
    player().rate = speed;
    if (state_.empty() && !table_.first_state.empty()) {
        enter(table_.first_state, 0);
    }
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
        const auto found = parameters_.find(condition.parameter);
        const Parameter parameter = found == parameters_.end() ? Parameter{} : found->second;
        if (!condition.holds_for(parameter.value)) {
            return false;
        }
        triggered |= parameter.is_trigger;
    }
    // A flag that stays set would otherwise hold its state at the first frame.
    const bool restarts_untriggered =
        transition.from.empty() && transition.to == state_ && !triggered;
    return !restarts_untriggered && player().progress() >= transition.exit_time;
}

void Animator::take(const Transition& transition) {
    for (const Condition& condition : transition.conditions) {
        const auto found = parameters_.find(condition.parameter);
        if (found != parameters_.end() && found->second.is_trigger) {
            parameters_.erase(found);
        }
    }
    enter(transition.to, transition.fade_seconds);
}

void Animator::enter(std::string_view state, float fade_seconds) {
    ClipPlayer& clips = player();
    clips.stop();
    clips.cross_fade(state, fade_seconds);
    state_ = state;
}

}  // namespace platform
