#pragma once

#include <string>
#include <vector>

#include "lobby/vocabulary.h"

namespace lobby {

class UI_MapScean;

/// One day of the bonus calendar, which pays a currency.
class DailyReward_Unit : public Behaviour {
public:
    static void describe(Description<DailyReward_Unit> type);

    /// Its place in the calendar, from 0.
    int Order = 0;
    /// The currency's saved name.
    std::string ResoureName;
    int ResourceAmount_Int = 0;
    Ref<Object> Unit_Button;
    Ref<UI_MapScean> UI_MapScene;
    Ref<Image> Icon;
    Ref<Label> Days;
    Ref<Label> ResourceAmount;
    /// Covers a day that has been claimed.
    Ref<Object> Claimed;

    void On_Button();
};

/// The 28-day bonus calendar. It fills its cells from the table "Daily_Reward" and offers the next
/// one once in 24 hours; the very first is offered at once.
class DailyCalendar : public Behaviour {
public:
    static void describe(Description<DailyCalendar> type);

    static constexpr int day_count = 28;

    Ref<Object> Window;
    /// Marks the lobby's button while a cell is on offer.
    Ref<Object> Mark;
    /// Shown while a cell is on offer, and while none is.
    Ref<Object> Ready;
    Ref<Object> Waiting;
    Ref<Label> TimeLeft;

    void Open_Calendar() { Window->show(); }
    /// Claims the cell on offer.
    void Claim();

private:
    void on_start() override;
    void on_frame() override;

    int next_day() const;
    /// Until the next cell is offered, rounded up; 0 while it is.
    int minutes_left() const;
    void refresh();

    std::vector<Ref<DailyReward_Unit>> cells_;
    int shown_day_ = -1;
    int shown_minutes_ = -1;
};

}  // namespace lobby
