#pragma once

#include <string>
#include <vector>

#include "playtest/driver.h"
#include "playtest/modes/tour/journal.h"

namespace playtest::tour {

/// What is wrong with the labels and the touch areas on screen. It may wait a moment, to tell what
/// is small from what is still growing.
std::vector<std::string> check_screen(Driver& game, Journal& journal);

}  // namespace playtest::tour
