#include "core/stamina.h"
#include "lobby/ui_map_scean.h"
#include "platform/scene/describe.h"
#include "platform/services/clock.h"

namespace lobby {

void UI_MapScean::describe(Description<UI_MapScean> type) {
    CenterMessage::describe(type);
    DECLARE(type, DailyBonus_Window, LeftTime_Daily, SpendTime_Daily);
    DECLARE(type, Send_CenterMassage, CheckDailyBonusTime, Close_DailyRewardWindow);
}

void UI_MapScean::CheckDailyBonusTime() {
    save().set(core::keys::DailyBonusTime, engine().clock().now());
}

bool UI_MapScean::CheckDailyBonusLeaveTime(int i) {
    constexpr int hours_a_day = 24;
    const auto waited = engine().clock().now() - save().get(core::keys::DailyBonusTime);
    const int hours = static_cast<int>(waited / std::chrono::hours{1});
    SpendTime_Daily = i == 0 ? hours_a_day : hours;
    LeftTime_Daily = hours_a_day - hours;
    if (SpendTime_Daily < hours_a_day) {
        return false;
    }
    CheckDailyBonusTime();
    return true;
}

void UI_MapScean::Close_DailyRewardWindow() {
    DailyBonus_Window->hide();
}

}  // namespace lobby
