/*
 * Offers and pays the daily bonus from two saved values: the number of the next cell and the time
 * from which the 24 hours run. `on_start` fills the cells from the reward table, and `on_frame`
 * calls `refresh` only when the day or the minutes left have changed. `Claim` passes to the cell's
 * `On_Button`, which pays and saves the next day; the calendar picks that up on a later frame.
 */
#include "lobby/calendar.h"

#include <algorithm>

#include "core/formats.h"
#include "core/items.h"
#include "core/parser.h"
#include "core/wallet.h"
#include "lobby/ui_map_scean.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"
#include "platform/services/clock.h"

namespace lobby {

namespace keys = core::keys;

namespace {

constexpr std::chrono::hours time_between_cells{24};

}  // namespace

void DailyReward_Unit::describe(Description<DailyReward_Unit> type) {
    DECLARE(type, Order, ResoureName, ResourceAmount_Int, Unit_Button, UI_MapScene, Icon, Days,
            ResourceAmount, Claimed);
    DECLARE(type, On_Button);
}

void DailyReward_Unit::On_Button() {
    Unit_Button->hide();
    UI_MapScene->CheckDailyBonusTime();
    core::credit(save(), keys::currency(ResoureName), ResourceAmount_Int);
    // The last cell leads back to the first: (27 + 1) % 28 is 0. Saving the count also ends the
    // first-time offer, which `minutes_left` recognises by the missing key.
    save().set(keys::DailyBonusCount, (Order + 1) % DailyCalendar::day_count);
}

void DailyCalendar::describe(Description<DailyCalendar> type) {
    DECLARE(type, Window, Mark, Ready, Waiting, TimeLeft);
    DECLARE(type, Open_Calendar, Claim);
}

void DailyCalendar::on_start() {
    const core::Table& rewards = find<core::Parser>("Parser")->Daily_Reward_List;
    for (DailyReward_Unit* cell : Window->find_all<DailyReward_Unit>()) {
        const core::Row& row = rewards[cell->Order];
        cell->ResoureName = row.text("ItemID");
        cell->ResourceAmount_Int = row.number("Amount");
        cell->Icon->set_picture(core::icon_picture(cell->ResoureName));
        cell->Days->set_text(row.written("Day"));
        cell->ResourceAmount->set_text(row.written("Amount"));
        // `Claim` finds a cell by its position here but `refresh` goes by `Order`, so the cells
        // have to arrive in the order 0, 1, 2 and so on.
        cells_.emplace_back(cell);
    }
}

void DailyCalendar::on_frame() {
    const int day = next_day();
    const int minutes = minutes_left();
    // Both shown values start at -1, which neither function returns, so the first frame always
    // refreshes.
    if (day != shown_day_ || minutes != shown_minutes_) {
        shown_day_ = day;
        shown_minutes_ = minutes;
        refresh();
    }
}

void DailyCalendar::Claim() {
    if (minutes_left() == 0) {
        cells_.at(next_day())->On_Button();
    }
}

int DailyCalendar::next_day() const {
    // The clamp keeps an out-of-range saved count from making `cells_.at` ask for a day beyond the
    // calendar.
    return std::clamp(save().get_or(keys::DailyBonusCount, 0), 0, day_count - 1);
}

int DailyCalendar::minutes_left() const {
    if (!save().has(keys::DailyBonusCount)) {
        return 0;
    }
    const auto left =
        save().get(keys::DailyBonusTime) + time_between_cells - engine().clock().now();
    // Rounding up keeps the offer closed to the end: 30 seconds left count as 1 minute, not as 0,
    // which would mean "on offer".
    const auto minutes = std::chrono::ceil<std::chrono::minutes>(left).count();
    return static_cast<int>(std::clamp<std::int64_t>(minutes, 0, std::numeric_limits<int>::max()));
}

void DailyCalendar::refresh() {
    const bool offered = shown_minutes_ == 0;
    // A finished calendar stays full until its first day comes round again.
    const int claimed = shown_day_ == 0 && !offered ? day_count : shown_day_;
    for (const auto& cell : cells_) {
        cell->Unit_Button->set_shown(offered && cell->Order == shown_day_);
        cell->Claimed->set_shown(cell->Order < claimed);
    }
    Mark->set_shown(offered);
    Ready->set_shown(offered);
    Waiting->set_shown(!offered);
    TimeLeft->set_text(
        fmt::format("{}:{}", shown_minutes_ / 60, core::two_digits(shown_minutes_ % 60)));
}

}  // namespace lobby
