#pragma once

#include "core/center_message.h"
#include "lobby/vocabulary.h"

namespace lobby {

/// The lobby's controller, on the object "UI_MapScean" of the scene "Combat_Intro".
class UI_MapScean : public core::CenterMessage {
public:
    static void describe(Description<UI_MapScean> type);

    /// The calendar's window.
    Ref<Object> DailyBonus_Window;
    // Whole hours until the calendar's next cell, and since its last.
    int LeftTime_Daily = 0;
    int SpendTime_Daily = 0;

    /// Starts the calendar's 24 hours.
    void CheckDailyBonusTime();
    /// Whether they are over, in which case they start again. For cell 0 they always are.
    bool CheckDailyBonusLeaveTime(int i);
    void Close_DailyRewardWindow();
};

}  // namespace lobby
