#pragma once

#include <string>
#include <vector>

#include "platform/scene/value.h"

namespace platform {

class FieldSource;

/// A test of one of an animator's parameters. Flags and triggers count as 1 when set, else as 0.
struct Condition {
    std::string parameter;
    bool above = true;
    float threshold = 0.5f;

    bool holds_for(float value) const { return above ? value > threshold : value < threshold; }
};

/// A way from one of an animator's states to another.
struct Transition {
    /// Empty for any state.
    std::string from;
    std::string to;
    std::vector<Condition> conditions;
    /// The share of its clip that the old state must have played.
    float exit_time = 0;
    float fade_seconds = 0;
};

/// The contents of "animators/PATH.csv", as a field names it.
struct TransitionTable {
    std::string path;
    std::string first_state;
    /// The first that applies is taken.
    std::vector<Transition> transitions;
};

void parse_field(TransitionTable& field, std::string_view text, const FieldSource& source);
Value field_value(const TransitionTable& field);

}  // namespace platform
