#pragma once

// What the tables are tuned to. docs/balance.md gives the reasons.

#include <string>
#include <vector>

#include "playtest/modes/campaign/record.h"

namespace playtest::campaign {

/// A measured figure, and the range that it has to lie in.
struct Finding {
    std::string what;
    int figure = 0;
    int least = 0;
    int most = 0;

    bool is_met() const { return least <= figure && figure <= most; }
};

std::vector<Finding> judge_sensible_player(Battles battles);
Finding judge_careless_player(const std::string& who, Battles battles);

/// Prints the findings. One that is not met is a failure.
void report(const std::vector<Finding>& findings);

}  // namespace playtest::campaign
