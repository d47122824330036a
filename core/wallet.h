#pragma once

#include "core/keys.h"

namespace core {

/// Adds to a saved currency or count, which stops at the ends of its range. Gives the new total.
int credit(platform::SaveStore& save, const platform::Key<int>& key, int amount);

bool can_afford(const platform::SaveStore& save, const platform::Key<int>& currency, int price);

/// Takes the price when there is that much, and says whether it did.
[[nodiscard]] bool try_spend(platform::SaveStore& save, const platform::Key<int>& currency,
                             int price);

}  // namespace core
