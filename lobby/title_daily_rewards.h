#pragma once

#include <array>
#include <optional>

#include "core/center_message.h"
#include "lobby/vocabulary.h"
#include "platform/storage/date_time.h"

namespace core {
class VFX;
}

namespace lobby {

/// What a visit to the title brings: the seven login rewards, the iron mined while away and the
/// day's news. All go by the time server, and nothing happens on a visit when it is silent.
class Title_DailyRewards : public core::CenterMessage {
public:
    static void describe(Description<Title_DailyRewards> type);

    static constexpr int login_days = 7;

    Ref<Object> DailyRewars_Title;
    /// By login day: the two marks of the day to claim, and the mark of a day that is done.
    std::array<Ref<Object>, login_days> GetText;
    std::array<Ref<Object>, login_days> GetIcon;
    std::array<Ref<Object>, login_days> CompleteText;
    /// The login day to claim next: 0 before the first, 8 after the last.
    int GetDayCount = 0;
    Ref<core::VFX> VFX;
    Ref<Object> AutoRewards;
    Ref<Label> AutoRewardsTimeSpan;
    Ref<Label> AutoRewardsTimeText;
    Ref<Object> Event_Window;
    /// The server's time on this visit.
    platform::DateTime InternetTime;

    /// Holds the game until the server answers or the time-out ends.
    std::optional<platform::DateTime> Get_InternetTime();

    Routine Pop_Co();
    void Make_GameStartTime();
    void Check_DailyRewards();
    void Make_AutoRewardsTime();
    void Check_Event_Window();

    void Button_1Day() { claim(1); }
    void Button_2Day() { claim(2); }
    void Button_3Day() { claim(3); }
    void Button_4Day() { claim(4); }
    void Button_5Day() { claim(5); }
    void Button_6Day() { claim(6); }
    void Button_7Day() { claim(7); }

    void Close_Window() { DailyRewars_Title->hide(); }
    void Close_Window_AutoRewards() { AutoRewards->hide(); }
    void Close_ShopWindow() { Event_Window->hide(); }

private:
    void on_start() override;

    void claim(int day);
    void set_day_count(int day);
};

}  // namespace lobby
