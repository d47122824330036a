// The lobby's invitations, links, rankings and adverts, and the calendar's timer.

#include <algorithm>

#include "core/game_mode.h"
#include "core/online.h"
#include "core/parser.h"
#include "core/scenes.h"
#include "core/wallet.h"
#include "lobby/progress.h"
#include "lobby/ui_map_scean.h"
#include "platform/resources/settings.h"
#include "platform/services/clock.h"
#include "platform/services/services.h"

namespace lobby {

namespace keys = core::keys;

namespace {

constexpr int fan_page_prism = 100;
// The stages from which the review invitation comes at milestones, and by chance.
constexpr int first_review_milestone = 11;
constexpr int first_review_chance = 16;

/// The second stage of each chapter.
bool is_milestone(int cleared) {
    // Cleared stages count from 0, so a remainder of 1 is a chapter's second stage. Before the
    // first clear the number is -1, whose remainder is negative, so a new player is at no
    // milestone.
    return cleared % core::stages_per_chapter == 1;
}

/// 5 in 99.
bool invites_by_chance(platform::Random& random) {
    return random.range(1, 100) >= 95;
}

void open_link(platform::Engine& engine, std::string_view setting) {
    engine.services().links().open(engine.settings().get(setting));
}

}  // namespace

// On arrival.

void UI_MapScean::Check_NoAds() {
    Ads_Ob->hide();
}

void UI_MapScean::Check_Achivement() {
    save().set(keys::Tower_Achivemenet_On, false);
}

// FacebookPL holds whether the previous check invited, which keeps a milestone from asking on two
// visits running by itself. With the flag clear, a visit at a milestone invites and sets it. The
// next visit is not due, and unless chance invites, it clears the flag, so the visit after that is
// due again. GoFacebook ends the invitations for good.
void UI_MapScean::Check_Facebook() {
    if (save().get(keys::GoFacebook)) {
        return;
    }
    const bool due = is_milestone(last_cleared_stage()) && !save().get(keys::FacebookPL);
    const bool invites = due || invites_by_chance(random());
    save().set(keys::FacebookPL, invites);
    if (invites) {
        FacebookWindow->show();
    }
}

void UI_MapScean::Check_Review() {
    const int cleared = last_cleared_stage();
    const bool due =
        cleared >= first_review_milestone && is_milestone(cleared) && !save().get(keys::ReviewPL);
    // With 11 to 15 as the last cleared stage, only a milestone that is due gets past here. Once
    // it has invited, later checks return before ReviewPL is written, so the flag stays set and
    // nothing is asked again until 16. From there a failed draw clears it.
    if (save().get(keys::GoReview) || (!due && cleared < first_review_chance)) {
        return;
    }
    const bool invites = due || invites_by_chance(random());
    save().set(keys::ReviewPL, invites);
    if (invites) {
        ReviewWindow->show();
    }
}

// Leaves at most one of these popups open. The list is in order of precedence: if Pet_Window and
// ReviewWindow are both shown, the pet's stays and the review's is hidden. It sees only what is
// already shown, so it has to run after the checks that open popups.
void UI_MapScean::Check_PopUP() {
    bool one_is_open = false;
    for (const Ref<Object>& popup : {Weapon_Window, Pet_Window, Package_DailyReward_Ob,
                                     FacebookWindow_Reward, FacebookWindow, ReviewWindow}) {
        // A hidden popup stops at the first test and leaves the flag alone. The first shown one
        // gets the old false back and stays, and later ones get true.
        if (popup->is_shown() && std::exchange(one_is_open, true)) {
            popup->hide();
        }
    }
}

// The fan page and the review.

void UI_MapScean::Button_FacebookGoWindow() {
    Close_FacebookWindow();
    // A repeated press ends here, so the prism is paid once per save.
    if (save().get(keys::GoFacebook)) {
        return;
    }
    // Paid at once, so that leaving before the thanks are shown loses nothing.
    save().set(keys::GoFacebook, true);
    core::credit(save(), keys::Prism, fan_page_prism);
    open_link(engine(), "link.fan_page");
    start("Button_FacebookGoWindow_Co");
}

Routine UI_MapScean::Button_FacebookGoWindow_Co() {
    co_await seconds(1.0f);
    FacebookWindow_Reward->show();
    play("reward/prism");
}

void UI_MapScean::Close_FacebookWindow() {
    FacebookWindow->hide();
}

void UI_MapScean::Close_FacebookWindow_Reward() {
    FacebookWindow_Reward->hide();
}

// Opens the page without paying. It also leaves the saved GoFacebook flag as it is, so the
// invitation and its reward can still come.
void UI_MapScean::GoFacebook() {
    open_link(engine(), "link.fan_page");
    core::report_achievement(engine(), core::achievement::fan_page);
}

void UI_MapScean::Go_Naver() {
    open_link(engine(), "link.community_page");
}

// Accepting and declining both set GoReview, so either answer stops Check_Review from asking
// again.
void UI_MapScean::Go_Review() {
    Do_NoReview();
    open_link(engine(), "link.review_page");
}

void UI_MapScean::Do_NoReview() {
    save().set(keys::GoReview, true);
    Close_ReviewWindow();
}

// Closing by itself does not set GoReview, so the invitation can return on a later visit.
void UI_MapScean::Close_ReviewWindow() {
    ReviewWindow->hide();
}

// Rankings.

void UI_MapScean::Open_RankWindow() {
    RankWindow->show();
}

void UI_MapScean::Close_RankWindow() {
    RankWindow->hide();
}

void UI_MapScean::Go_Rank() {
    Close_RankWindow();
    // Counted afresh and reported before the leaderboards are opened.
    const int owned = count_owned_cards(save(), *Parser);
    core::report_score(engine(), core::leaderboard::owned_characters, owned);
    Show_LeaderBoard();
}

void UI_MapScean::Go_Achivement() {
    Close_RankWindow();
    Show_Achievements();
}

void UI_MapScean::Go_Status() {
    Close_RankWindow();
    StatusWindow->show();
}

void UI_MapScean::Close_Status() {
    StatusWindow->hide();
}

void UI_MapScean::Open_Achivement() {
    Achivement_Window->show();
}

void UI_MapScean::Close_Achivement() {
    Achivement_Window->hide();
}

void UI_MapScean::Show_LeaderBoard() {
    engine().services().game_service().show_leaderboards();
}

void UI_MapScean::Show_Achievements() {
    engine().services().game_service().show_achievements();
}

// Adverts.

void UI_MapScean::Open_AdsWindow() {
    AdsWindow->show();
}

void UI_MapScean::Close_AdsWindow() {
    AdsWindow->hide();
}

void UI_MapScean::Go_Store() {
    engine().load_scene(core::scenes::shop);
}

void UI_MapScean::ShowAd() {
    platform::Adverts& adverts = engine().services().adverts();
    // With no advert ready the press does nothing.
    if (adverts.is_ready()) {
        adverts.show();
    }
}

bool UI_MapScean::OK_Internet() {
    return core::has_network(engine());
}

// The calendar's timer.

void UI_MapScean::CheckDailyBonusTime() {
    save().set(keys::DailyBonusTime, engine().clock().now());
}

// Returns true when a day's bonus is due and restarts the timer in the same call, so the caller
// must act on that answer: asked again at once with a nonzero i, it returns false. An i of 0
// counts as a full day whatever the clock says.
bool UI_MapScean::CheckDailyBonusLeaveTime(int i) {
    constexpr int hours_a_day = 24;
    const auto waited = engine().clock().now() - save().get(keys::DailyBonusTime);
    // Whole hours only, the rest dropped. After 23 hours 59 minutes this is 23, LeftTime_Daily is
    // 1 and the bonus is still closed; at 24 hours it opens.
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
