#pragma once

// What holds of the game however it is played.

#include <map>
#include <string>

#include "playtest/driver.h"

namespace playtest {

using SaveContents = std::map<std::string, platform::SavedValue>;

SaveContents contents_of(const platform::SaveStore& save);

/// Fails when a failure has been logged since the last time of asking.
void require_no_failures(Driver& game);

/// Fails when a currency, a stamina pool or the slot machine's money is below zero.
void require_no_debts(Driver& game);

/// Fails when the save holds a value that a restore of its backup would refuse.
void require_restorable_save(Driver& game);

}  // namespace playtest
