/*
 * Shows the player the machine's state: labels, the running money counter, the winning lanes and
 * the effects. Money changes go through SetMoney, which stores the new amount at once and lets the
 * label count towards it. The highlight steps through bingoList and countList, one win per call,
 * until ClearHighlight ends it.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/animation/tweens.h"
#include "platform/audio/audio_source.h"
#include "platform/render/label.h"
#include "slot_machine/coin_drop.h"
#include "slot_machine/highlight_line.h"
#include "slot_machine/line.h"
#include "slot_machine/slot_machine.h"
#include "slot_machine/tile.h"

namespace slot_machine {
namespace {

constexpr float counting_seconds = 0.5f;
constexpr float choice_seconds = 0.2f;

std::string with_separators(int number) {
    std::string text = std::to_string(number);
    // Works from the right, so earlier inserts don't shift later places: 1234567 gets commas at 4
    // and then 1. A negative number stops one place sooner, so -100 doesn't become "-,100".
    for (auto place = std::ssize(text) - 3; place > (number < 0 ? 1 : 0); place -= 3) {
        text.insert(place, ",");
    }
    return text;
}

}  // namespace

void SlotMachine::InitLabels() {
    SetFreeSpins(0);
    DisplayFreeSpins(false);
    DisplayFxTitle(false);
    SetBet();
    SetMoney(starting_money);
    SetWin(0);
}

void SlotMachine::SetBet() {
    totalBet = PayData::betting.at(betIndex);
    // Whole-number division; with 25 lanes every step of the total bet divides evenly, from 25 /
    // 25 = 1 to 10000 / 25 = 400.
    bet = totalBet / lanes;
    lineBetLabel->set_text(with_separators(bet));
    betLabel->set_text(with_separators(totalBet));
}

void SlotMachine::SetMoney(int val) {
    // The count starts from the previous amount, even if an earlier count had not reached it yet.
    // money itself is final right away, so can_spin never waits for the label.
    tweenMoney = money;
    money = val;
    TweenMoney(money, platform::Ease::OutQuad);
}

void SlotMachine::PlusMoney(int val) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits and then clamped, so a large win stops at the int limit and
    // doesn't overflow.
    SetMoney(static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{money} + val, Limits::min(), Limits::max())));
}

void SlotMachine::TweenMoney(int val, platform::Ease easeType) {
    const auto show = [this](double shown) {
        tweenMoney = static_cast<int>(std::lround(shown));
        TweenMoneyUpdate();
    };
    platform::tween::number(*this, "tweenMoney", tweenMoney, val, counting_seconds, show)
        .ease(easeType)
        .play();
}

void SlotMachine::TweenMoneyUpdate() {
    moneyLabel->set_text(with_separators(tweenMoney));
}

void SlotMachine::SetWin(int val) {
    winLabel->set_text(with_separators(val));
}

void SlotMachine::SetFreeSpins(int val) {
    freeSpinsLabel->set_text(std::to_string(val));
}

void SlotMachine::DisplayFreeSpins(bool isON) {
    freeSpinsObject->set_shown(isON);
}

void SlotMachine::DisplayFxTitle(bool isON) {
    fxTitleObject->set_shown(isON);
}

void SlotMachine::DisplayHighlight(int baseX, int baseY) {
    // Steps still to come from show_wins do nothing once ClearHighlight has run.
    if (!isHighlight || bingoList.empty()) {
        return;
    }
    // The counter wraps, so with two wins the calls show 0, 1, 0 and so on.
    const int win = highlightCounter % static_cast<int>(bingoList.size());
    const PayData::PerReel& rows = PayData::line.at(bingoList[win]);
    highlightLine->path.clear();
    for (int reel = 0; reel < reel_count; ++reel) {
        // Lane 3 has rows 0, 1, 2, 1, 0, so with baseY 2 it takes positions 2, 3, 4, 3, 2.
        Tile& tile = cell(baseX + reel, baseY + rows[reel]);
        // Where the cell rests: after a long frame it may not be there yet.
        highlightLine->path.push_back(tile.lineScript->object().to_world(tile.place_of(tile.idx)));
        // The line crosses all five reels, but only the cells counted in the win are marked.
        if (reel < countList.at(win)) {
            tile.ShowChoice(choice_seconds);
        }
    }
    highlightLine->DrawLines();
    ++highlightCounter;
}

void SlotMachine::ClearHighlight() {
    isHighlight = false;
    highlightCounter = 0;
    highlightLine->SetVisible(false);
}

// Needs items to be filled, so InitArena calls it last.
void SlotMachine::ClearChoice() {
    ClearHighlight();
    for (const Ref<Tile>& tile : items) {
        tile->UnSetChoice();
    }
}

// Marks every scatter in the window, on a lane or not. The title it shows is hidden by a separate
// action from schedule_next_spin.
void SlotMachine::announce_free_spins(int baseX, int baseY) {
    for (int reel = 0; reel < reel_count; ++reel) {
        for (int row = 0; row < window_rows; ++row) {
            if (Tile& tile = cell(baseX + reel, baseY + row); tile.GetTileType() == scatterIndex) {
                tile.ShowChoice(choice_seconds);
            }
        }
    }
    DisplayFreeSpins(true);
    DisplayFxTitle(true);
}

void SlotMachine::celebrate(bool with_coins) {
    cashSound->play();
    winBox->ShowMotion();
    if (with_coins) {
        coinDrop->ShowMotion();
    }
}

}  // namespace slot_machine
