// What the player collects for free.

#include <fmt/core.h>

#include "core/scenes.h"
#include "lobby/reward_combat_intro.h"
#include "playtest/modes/campaign/player.h"

namespace playtest::campaign {

namespace keys = core::keys;

// Each step waits for the one before: the title scene, a second of game time, then polls that end
// once try_press gets the start button. A poll that finds the daily reward window open claims and
// closes it before trying the button, so the window may turn up at any poll or not at all.
void Player::pass_title() {
    constexpr double seconds_to_greet = 1;

    finger_.wait_until([this] { return game_.scene() == core::scenes::title; }, "the title");
    game_.wait(seconds_to_greet);
    finger_.wait_until(
        [this] {
            if (finger_.find({"Title_DailyRewards.Close_Window"})) {
                finger_.press(
                    {fmt::format("Title_DailyRewards.Button_{}Day", holdings_[keys::GetDayCount])});
                finger_.press({"Title_DailyRewards.Close_Window"});
            }
            return finger_.try_press({"Title.Button_Game"});
        },
        "the start button");
}

void Player::claim_calendar() {
    finger_.visit(core::scenes::lobby);
    finger_.press({"DailyCalendar.Open_Calendar"});
    finger_.press({"DailyCalendar.Claim"});
    finger_.press({"UI_MapScean.Close_DailyRewardWindow"});
}

// What the save holds decides each press, so a reward that is not due is left alone. At most one
// trophy box is pressed in a call, however many trophies are held.
void Player::open_lobby_boxes() {
    finger_.visit(core::scenes::lobby);
    if (holdings_[keys::Can_EveryDayRewardGet]) {
        finger_.press({"Reward_Combat_Intro.Input_TimeRewadButton"});
    }
    if (holdings_[keys::StageClearTrophy] >= lobby::Reward_Combat_Intro::trophies_per_box) {
        finger_.press({"Reward_Combat_Intro.Press_StageClearReward"});
    }
    finger_.visit(core::scenes::lobby);
}

void Player::claim_achievements() {
    constexpr Point list_foot{300, 1100};
    constexpr Point list_head{300, 300};
    constexpr int screenfuls = 3;

    finger_.visit(core::scenes::achievements);
    for (int screenful = 0; screenful < screenfuls; ++screenful) {
        // The condition is negated: a press that succeeds keeps the wait going, and only a try
        // that finds nothing more to claim ends it. The list is dragged after that.
        finger_.wait_until(
            [this] { return !finger_.try_press({"Achievement_Templet.Do_Achievement"}); },
            "the last achievement");
        finger_.drag(list_foot, list_head);
    }
}

void Player::work_field() {
    constexpr double seconds_of_flight = 2;
    constexpr std::array<std::string_view, 3> round{"Field.Button_Gold", "Field.Button_Gold",
                                                    "Field.Button_Iron"};

    finger_.visit(core::scenes::field);
    // The stamina is read once, before the first press. With 5 held, the remainders of 5, 4, 3, 2
    // and 1 by three are 2, 1, 0, 2 and 1, which gives iron, gold, gold, iron, gold.
    for (int left = holdings_[keys::Stamina]; left > 0; --left) {
        finger_.press({round.at(left % round.size())});
    }
    game_.wait(seconds_of_flight);
}

}  // namespace playtest::campaign
