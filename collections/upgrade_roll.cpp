/*
 * Makes one paid attempt to raise an item's upgrade step, and works out the chance to display for
 * it. `roll_upgrade` goes through the refusals first, then takes the prism, draws, and on a win
 * saves the new step and reports the raised counter. A lost draw keeps the price and leaves the
 * step as it was.
 */
#include "collections/upgrade_roll.h"

#include <algorithm>

#include "core/table.h"
#include "core/wallet.h"

namespace collections {
namespace {

constexpr int highest_draw = 999;

}  // namespace

UpgradeResult roll_upgrade(platform::Engine& engine, const core::Table& steps, std::string_view id,
                           const UpgradeRecord& record) {
    if (!core::has_network(engine)) {
        return {core::no_network_term};
    }
    platform::SaveStore& save = engine.save();
    const int step = save.get(keys::smelting(id));
    // Row n describes reaching step n, so the last row is the highest step. With 11 rows, an item
    // at step 9 tries for row 10, and one at step 10 is refused.
    if (step >= steps.size() - 1) {
        return {"AlreadyMaxLevel"};
    }
    // Read before paying, so that a faulty table costs nothing.
    const int probability = steps[step + 1].number("Probability");
    if (!core::try_spend(save, keys::Prism, steps[step + 1].number("Cost"))) {
        return {"NotEnoughPrism"};
    }
    core::push_to_cloud(engine, keys::Prism);

    // The lowest draw is 1 and a draw equal to the probability wins, so 0 can never win.
    if (engine.random().range(1, highest_draw + 1) > probability) {
        return {.won = false, .step = step};
    }
    save.set(keys::smelting(id), step + 1);
    core::report_score(engine, record.leaderboard, core::credit(save, record.counter, 1));
    core::push_to_cloud(engine, keys::smelting(id));
    return {.won = true, .step = step + 1};
}

int upgrade_chance(const core::Row& step) {
    // The clamp keeps the result within 0 to 100, and the division rounds down: 500 gives 50000 /
    // 999 = 50, and 999 gives 100.
    return std::clamp(step.number("Probability"), 0, highest_draw) * 100 / highest_draw;
}

}  // namespace collections
