/*
 * Changes saved amounts through `Whole`, so that a sum or difference stops at the ends of `int`
 * instead of wrapping.
 */
#include "core/wallet.h"

#include "core/whole.h"

namespace core {

int credit(platform::SaveStore& save, const platform::Key<int>& key, int amount) {
    const int total = saturated(Whole{save.get(key)} + amount);
    save.set(key, total);
    return total;
}

bool can_afford(const platform::SaveStore& save, const platform::Key<int>& currency, int price) {
    return save.get(currency) >= price;
}

// A refusal returns before any write: with 50 saved, a price of 60 leaves 50.
bool try_spend(platform::SaveStore& save, const platform::Key<int>& currency, int price) {
    if (!can_afford(save, currency, price)) {
        return false;
    }
    save.set(currency, saturated(Whole{save.get(currency)} - price));
    return true;
}

}  // namespace core
