#pragma once

#include <string>

#include "playtest/modes/campaign/record.h"

namespace playtest::campaign {

/// An SVG picture of a campaign, battle by battle: what was cleared, how strong the player was and
/// what lay unspent.
std::string progress_chart(Battles battles);

}  // namespace playtest::campaign
