#pragma once

// How a card's, weapon's or pet's progress is written on a label.

#include "core/vocabulary.h"

namespace core {

/// "Lv.7".
void show_level(platform::Label& label, int level);
/// "+3". The label is hidden until the first upgrade.
void show_step(platform::Label& label, int step);

}  // namespace core
