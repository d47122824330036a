/*
 * Regains stamina from the time between two clock readings, so no timer has to run. A pool keeps
 * its points and clock in the save, and its own methods hold no state.
 */
#include "core/stamina.h"

#include <fmt/core.h>

#include "core/wallet.h"
#include "core/whole.h"

namespace core {

using platform::DateTime;
using platform::SaveStore;

int whole_seconds_since(DateTime since, DateTime now) {
    return saturated(std::chrono::duration_cast<std::chrono::seconds>(now - since).count());
}

int periods_elapsed(DateTime since, DateTime now, std::chrono::seconds period) {
    return std::max(0, saturated((now - since) / period));
}

std::string StaminaPool::text(const SaveStore& save) const {
    return fmt::format("{}/{}", save.get(points), maximum);
}

StaminaPool::Tick StaminaPool::tick(SaveStore& save, DateTime now) const {
    const DateTime since = save.get(clock);
    const int gained = periods_elapsed(since, now, period);
    if (gained > 0) {
        // The cap comes after the sum: with a maximum of 8, 7 points and 3 gained make 8.
        save.set(points, std::min(saturated(Whole{save.get(points)} + gained), maximum));
        save.set(clock, now);
    }
    const int spent = whole_seconds_since(since + gained * period, now);
    return {gained > 0, spent, saturated(Whole{period.count()} - spent)};
}

void StaminaPool::start_period_if_full(SaveStore& save, DateTime now) const {
    if (save.get(points) == maximum) {
        save.set(clock, now);
    }
}

void StaminaPool::spend(SaveStore& save, DateTime now) const {
    // This must precede the withdrawal: afterwards the pool is no longer full, and time that
    // passed while it was full would count towards the next point.
    start_period_if_full(save, now);
    credit(save, points, -1);
}

}  // namespace core
