/*
 * Greets a visit to the title with up to three windows: login rewards, iron earned while away, and
 * news. Pop_Co asks the time server once and keeps the answer in InternetTime, which the later
 * steps use both to compare with the dates in the save and to write new ones. Without an answer it
 * ends before it touches the save. The seven day buttons meet in claim, which relies on the marks
 * that Check_DailyRewards has shown.
 */
#include "lobby/title_daily_rewards.h"

#include <algorithm>

#include "core/items.h"
#include "core/stamina.h"
#include "core/vfx.h"
#include "core/wallet.h"
#include "platform/audio/sound.h"
#include "platform/render/label.h"
#include "platform/scene/date_field.h"
#include "platform/scene/describe.h"
#include "platform/services/services.h"

namespace lobby {

namespace keys = core::keys;

namespace {

constexpr float greeting_delay = 0.3f;
// An hour away is worth 120 iron.
constexpr int seconds_per_iron = 30;

struct LoginReward {
    std::string_view item;
    int amount;
};

/// `data/scenes/parts/title/login.xml` pictures these.
constexpr std::array<LoginReward, Title_DailyRewards::login_days> login_rewards{{
    {"Prism", 100},
    {"Iron", 1100},
    {"Character_257", 1},
    {"Pet_4", 1},
    {"Gold", 200'000},
    {"Character_233", 1},
    {"Weapon_19", 1},
}};

// A currency is added to its balance, and anything else to the count owned under the item's name.
void pay(platform::SaveStore& save, const LoginReward& reward) {
    const core::ItemKind kind = core::kind_of(reward.item);
    core::credit(
        save,
        kind == core::ItemKind::Currency ? keys::currency(reward.item) : keys::owned(reward.item),
        reward.amount);
    if (kind == core::ItemKind::Pet) {
        for (const auto& key : {keys::SelectedPet, keys::Pet_Equip}) {
            // A new pet replaces a choice that is already saved. Where no choice was saved, none
            // is made.
            if (save.has(key)) {
                save.set(key, std::string{reward.item});
            }
        }
    }
}

}  // namespace

void Title_DailyRewards::describe(Description<Title_DailyRewards> type) {
    CenterMessage::describe(type);
    DECLARE(type, DailyRewars_Title, GetText, GetIcon, CompleteText, GetDayCount, VFX, AutoRewards,
            AutoRewardsTimeSpan, AutoRewardsTimeText, Event_Window, InternetTime);
    DECLARE(type, Get_InternetTime, Pop_Co, Make_GameStartTime, Check_DailyRewards,
            Make_AutoRewardsTime, Check_Event_Window, Button_1Day, Button_2Day, Button_3Day,
            Button_4Day, Button_5Day, Button_6Day, Button_7Day, Close_Window,
            Close_Window_AutoRewards, Close_ShopWindow);
}

void Title_DailyRewards::on_start() {
    VFX = find<core::VFX>("VFX");
    start("Pop_Co");
}

std::optional<platform::DateTime> Title_DailyRewards::Get_InternetTime() {
    return engine().services().time_server().now();
}

Routine Title_DailyRewards::Pop_Co() {
    const auto now = Get_InternetTime();
    if (!now) {
        co_return;
    }
    InternetTime = *now;
    co_await seconds(greeting_delay);
    // Must come before the count is read and the rewards are checked: on a first visit it writes
    // the date and the count that both of them use.
    Make_GameStartTime();
    GetDayCount = save().get_or(keys::GetDayCount, 0);
    Check_DailyRewards();
    Make_AutoRewardsTime();
    Check_Event_Window();
}

void Title_DailyRewards::Make_GameStartTime() {
    if (!save().has(keys::DailyRewardCheckTime_Title)) {
        save().set(keys::DailyRewardCheckTime_Title, InternetTime);
        save().set(keys::GetDayCount, 0);
    }
}

void Title_DailyRewards::Check_DailyRewards() {
    const bool new_day = InternetTime.day() != save().get(keys::DailyRewardCheckTime_Title).day();
    // The first visit saves its own date, so nothing can be claimed on it. On the next new day the
    // count goes from 0 to 1 and the first reward opens.
    if (new_day && GetDayCount == 0) {
        set_day_count(1);
    }
    // An unclaimed day waits, since the count moves on only in claim. After the seventh claim the
    // count is 8, which falls outside the range, and the window stays hidden from then on.
    const bool claimable = new_day && GetDayCount >= 1 && GetDayCount <= login_days;
    for (int day = 1; day <= login_days; ++day) {
        GetText[day - 1]->set_shown(claimable && day == GetDayCount);
        GetIcon[day - 1]->set_shown(claimable && day == GetDayCount);
        CompleteText[day - 1]->set_shown(claimable && day < GetDayCount);
    }
    DailyRewars_Title->set_shown(claimable);
}

void Title_DailyRewards::claim(int day) {
    const int index = day - 1;
    // Both conditions are needed. After day 3 is claimed the count is already 4, but the mark of
    // day 4 is still hidden, so its button does nothing on this visit. Before Pop_Co has run, the
    // count is 0 and no button matches.
    if (GetDayCount != day || !GetText[index]->is_shown_itself()) {
        return;
    }
    pay(save(), login_rewards[index]);
    // Moving the date to this visit makes new_day false for the rest of the day, so coming back to
    // the title does not open the next reward.
    save().set(keys::DailyRewardCheckTime_Title, InternetTime);
    set_day_count(day + 1);
    GetText[index]->hide();
    GetIcon[index]->hide();
    CompleteText[index]->show();
    platform::play_sound(engine(), {"reward/claim"});
    show_message("GetDaily_Title");
}

void Title_DailyRewards::set_day_count(int day) {
    GetDayCount = day;
    save().set(keys::GetDayCount, day);
}

void Title_DailyRewards::Make_AutoRewardsTime() {
    const bool was_here = save().has(keys::AutoRewardsTime_Title);
    // A clock that went backward pays nothing and takes nothing. Nor does it move the last payment
    // back, or the time already paid for would be paid again once the clock is right.
    const bool went_back = was_here && InternetTime < save().get(keys::AutoRewardsTime_Title);
    if (was_here) {
        // A negative span becomes 0, so the window then shows 0 : 0 : 0 and no iron is credited.
        const int away = std::max(
            0, core::whole_seconds_since(save().get(keys::AutoRewardsTime_Title), InternetTime));
        AutoRewardsTimeSpan->set_text(
            fmt::format("{} : {} : {}", away / 3600, away / 60 % 60, away % 60));
        // Whole division: 3725 seconds show as 1 : 2 : 5 and pay 124 iron.
        const int iron = away / seconds_per_iron;
        AutoRewardsTimeText->set_text(std::to_string(iron));
        core::credit(save(), keys::Iron, iron);
    }
    if (!went_back) {
        save().set(keys::AutoRewardsTime_Title, InternetTime);
    }
    // The very first visit only saves its time. With nothing to measure from, the window stays
    // hidden.
    AutoRewards->set_shown(was_here);
}

void Title_DailyRewards::Check_Event_Window() {
    // A first visit saves the date without showing the news. Later the window opens when the day
    // differs from the saved one, and saving the date keeps it closed for the rest of that day.
    if (save().has(keys::Event_WindowTime)) {
        if (save().get(keys::Event_WindowTime).day() == InternetTime.day()) {
            return;
        }
        Event_Window->show();
    }
    save().set(keys::Event_WindowTime, InternetTime);
}

}  // namespace lobby
