#pragma once

#include <string>
#include <string_view>

namespace platform {
class SaveStore;
}

namespace core {

class Row;

/// The value of a skill's result at a level: its start value at level 1, and its end value `steps`
/// levels later.
int skill_value(const Row& skill, int level, int steps = 10);

/// The skill level that descriptions show: a card's own, or a weapon's or pet's upgrade step
/// plus 1.
int shown_skill_level(const platform::SaveStore& save, std::string_view owner_id);

/// Fills in a description: "^^^" is the value, "$$$" the condition's threshold and "###" the
/// chance, each in per cent, and "@@@" the duration in seconds.
std::string with_skill_numbers(std::string description, const Row& skill, int value);

/// The entry of the skill colours that marks what a skill does.
int skill_color_index(std::string_view result);

}  // namespace core
