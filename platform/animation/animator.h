#pragma once

#include "platform/animation/transitions.h"
#include "platform/scene/component.h"

#include <string>
#include <vector>

namespace platform {

class ClipPlayer;

/// A state machine whose states are the clips of its object's `ClipPlayer`; an object with a
/// `Model` is given one. Hiding the object forgets the state and the parameters.
class Animator : public Component {
public:
    static void describe(Description<Animator> type);

    /// Of every clip; 0 pauses.
    float speed = 1;

    /// Stays set until a transition uses it up.
    void set_trigger(std::string_view name);
    void set_bool(std::string_view name, bool value) { set_float(name, value); }
    void set_float(std::string_view name, float value);
    /// Goes towards `value` as far as `time_step` allows; most of the way takes `damp_time`.
    void set_float(std::string_view name, float value, float damp_time, float time_step);
    /// 0 for one that was never set.
    float parameter(std::string_view name) const;

    /// Enters that state from its beginning, even when it is the present one.
    void play(std::string_view state) { enter(state, 0); }
    /// Empty until the first state has been entered.
    const std::string& state() const { return state_; }

private:
    struct Parameter {
        float value = 0;
        bool is_trigger = false;
    };
    struct NamedParameter {
        std::string name;
        Parameter parameter;
    };

    void on_frame() override;
    void on_disable() override;

    ClipPlayer& player();
    bool applies(const Transition& transition);
    void take(const Transition& transition);
    void enter(std::string_view state, float fade_seconds);
    /// Null for one that was never set.
    const Parameter* find(std::string_view name) const;
    Parameter& at(std::string_view name);

    TransitionTable table_;
    /// Found once, or added.
    Ref<ClipPlayer> player_;
    std::string state_;
    /// A few, read in every frame, so side by side.
    std::vector<NamedParameter> parameters_;
};

}  // namespace platform
