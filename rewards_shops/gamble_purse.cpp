/*
 * Shows a play gold figure and a bet. The two button methods only change the bet's number; the
 * frame hook compares both numbers with what was last shown and rewrites just the label that
 * differs.
 */
#include "rewards_shops/gamble_purse.h"

#include "core/whole.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"

namespace rewards_shops {
namespace {

constexpr int bet_step = 1000;

// `shown` starts empty, and an empty optional differs from every int, so the first frame writes
// the text even for 0.
void show_if_changed(platform::Label& label, int amount, std::optional<int>& shown) {
    if (shown != amount) {
        shown = amount;
        label.set_text(std::to_string(amount));
    }
}

}  // namespace

void Slot_UI::describe(Description<Slot_UI> type) {
    DECLARE(type, L_CurGold, L_BetGold, Curgold, Betgold);
    DECLARE(type, Bet_Up, BET_Down);
}

void Slot_UI::on_frame() {
    show_if_changed(*L_CurGold, Curgold, shown_gold_);
    show_if_changed(*L_BetGold, Betgold, shown_bet_);
}

void Slot_UI::Bet_Up() {
    core::add_to(Betgold, bet_step);
}

void Slot_UI::BET_Down() {
    // Lifting the bet to at least one step before subtracting keeps it from going below 0: 2500
    // becomes 1500, while 400 becomes 0.
    Betgold = std::max(Betgold, bet_step) - bet_step;
}

}  // namespace rewards_shops
