/*
 * Works out on entering the lobby which rewards are ready, and pays those that need no button.
 * on_start refreshes the daily flag, draws both boxes from the save, then tries the packages that
 * have a purchase date. The two box buttons check the network, then readiness, then whether
 * Reward_Text can open the box; after that they spend the claim and leave the opening to
 * Reward_Text. What has been claimed or paid is kept in the save, so it carries over between
 * visits.
 */
#include "lobby/reward_combat_intro.h"

#include "core/online.h"
#include "core/stamina.h"
#include "core/vfx.h"
#include "core/wallet.h"
#include "lobby/ui_map_scean.h"
#include "platform/audio/sound.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"
#include "platform/services/clock.h"
#include "rewards_shops/reward_text.h"

namespace lobby {

namespace keys = core::keys;

namespace {

// Each name goes both to can_open_box and to Open_RandomBox, so the box that is asked about is the
// box that is opened.
constexpr std::string_view daily_box = "TimeBonus";
constexpr std::string_view trophy_box = "StageClear";

/// Whole days after its start on which a package still pays.
constexpr int last_package_day = 31;
constexpr int first_package_prism = 300;
constexpr int first_package_potions = 10;
constexpr int second_package_prism = 100;

}  // namespace

void Reward_Combat_Intro::describe(Description<Reward_Combat_Intro> type) {
    DECLARE(type, Reward_Text, VFX, UIMapScene, Screen, NowTimeDay, GoldBackGround_Time_2,
            StageClearBar, GoldBackGround_StageClear, StageClearCount_Label, Package_DailyReward_Ob,
            DailyRewardPrism_int, DailyRewardPrism, DailyRewardPotion_Ob, DailyRewardPotion_Ob2);
    DECLARE(type, Cal_Time, DisPlay_GoldBackGround, DisPlay_StageClearTrophy,
            Check_PackageDailyReward, Check_PackageDailyReward2, Close_PackageDailyReward,
            Input_TimeRewadButton, Press_StageClearReward, Button_ThreeTimeMeal, Button_StageClear,
            OK_Internet);
}

void Reward_Combat_Intro::on_start() {
    Reward_Text = find<rewards_shops::Reward_Text>("Reward_Text");
    VFX = find<core::VFX>("VFX");
    // This has to come before the marks are drawn, because it may set the flag that
    // DisPlay_GoldBackGround reads.
    Cal_Time();
    DisPlay_GoldBackGround();
    DisPlay_StageClearTrophy();
    // pay_package reads the start date without asking whether one is saved, so this check has to
    // come first.
    if (save().has(keys::BuyingDay_DailyRewardPackage)) {
        Check_PackageDailyReward();
    }
    if (save().has(keys::BuyingDay_DailyRewardPackage2)) {
        Check_PackageDailyReward2();
    }
}

bool Reward_Combat_Intro::OK_Internet() {
    return core::has_network(engine());
}

// The daily box.

void Reward_Combat_Intro::Cal_Time() {
    NowTimeDay = engine().clock().now().day();
    // Readiness is a flag and not a counter, so a box left unopened yesterday does not add to
    // today's. Saving the day beside it keeps a second entry on the same day from making a claimed
    // box ready again.
    if (NowTimeDay != save().get(keys::RewardDay)) {
        save().set(keys::Can_EveryDayRewardGet, true);
        save().set(keys::RewardDay, NowTimeDay);
    }
}

void Reward_Combat_Intro::DisPlay_GoldBackGround() {
    GoldBackGround_Time_2->set_shown(save().get(keys::Can_EveryDayRewardGet));
}

void Reward_Combat_Intro::Input_TimeRewadButton() {
    if (!OK_Internet()) {
        UIMapScene->refuse(core::no_network_term);
    } else if (!save().get(keys::Can_EveryDayRewardGet)) {
        UIMapScene->refuse("DailyReward_Desctiption");
    } else if (Reward_Text->can_open_box(daily_box)) {
        // The claim is spent before the box opens, so a second press finds the flag false and is
        // refused. When can_open_box says no, none of this runs and the box stays ready.
        save().set(keys::Can_EveryDayRewardGet, false);
        core::push_to_cloud(engine(), keys::Can_EveryDayRewardGet);
        GoldBackGround_Time_2->hide();
        Button_ThreeTimeMeal();
    }
}

void Reward_Combat_Intro::Button_ThreeTimeMeal() {
    Reward_Text->Open_RandomBox(daily_box, Screen);
}

// The trophy box.

void Reward_Combat_Intro::DisPlay_StageClearTrophy() {
    const int trophies = save().get(keys::StageClearTrophy);
    for (int step = 0; step < trophies_per_box; ++step) {
        // Bar 0 lights at one trophy and bar 9 at ten: 7 trophies light bars 0 to 6 and the label
        // reads 7/10. The count is not capped here, so 12 would light all ten and read 12/10.
        StageClearBar[step]->set_shown(trophies > step);
    }
    GoldBackGround_StageClear->set_shown(trophies >= trophies_per_box);
    StageClearCount_Label->set_text(fmt::format("{}/{}", trophies, trophies_per_box));
}

void Reward_Combat_Intro::Press_StageClearReward() {
    if (!OK_Internet()) {
        UIMapScene->refuse(core::no_network_term);
    } else if (save().get(keys::StageClearTrophy) < trophies_per_box) {
        platform::play_sound(engine(), {"ui/refuse"});
        UIMapScene->start("Send_CenterMassage", "Clear More Stage");
    } else if (Reward_Text->can_open_box(trophy_box)) {
        save().set(keys::StageClearTrophy, 0);
        core::push_to_cloud(engine(), keys::StageClearTrophy);
        // Draws from the save, so it must follow the reset: the bars go dark and the label reads
        // 0/10.
        DisPlay_StageClearTrophy();
        Button_StageClear();
    }
}

void Reward_Combat_Intro::Button_StageClear() {
    Reward_Text->Open_RandomBox(trophy_box, Screen);
}

// The daily packages.

void Reward_Combat_Intro::Check_PackageDailyReward() {
    // The potions hang on the result, so they are credited once for each prism payment and never
    // without one.
    if (pay_package(keys::BuyingDay_DailyRewardPackage, keys::GetDay_DailyRewardPackage,
                    first_package_prism)) {
        core::credit(save(), keys::Potion, first_package_potions);
        DailyRewardPotion_Ob->show();
        DailyRewardPotion_Ob2->show();
    }
}

void Reward_Combat_Intro::Check_PackageDailyReward2() {
    pay_package(keys::BuyingDay_DailyRewardPackage2, keys::GetDay_DailyRewardPackage2,
                second_package_prism);
}

bool Reward_Combat_Intro::pay_package(const DateKey& started, const DateKey& last_paid, int prism) {
    const platform::DateTime now = engine().clock().now();
    const auto days_since = [&](const DateKey& key) {
        return core::periods_elapsed(save().get(key), now, std::chrono::days{1});
    };
    // The start day counts as 0: a package started 31 days ago still pays, one started 32 days ago
    // does not. A visit makes one payment at most, so after three days away the missed ones are
    // not added up.
    if (days_since(started) > last_package_day || days_since(last_paid) < 1) {
        return false;
    }
    save().set(last_paid, now);
    core::credit(save(), keys::Prism, prism);
    // Both packages share this sum and its label. When both pay on one visit, the label goes from
    // 300 to 400.
    DailyRewardPrism_int += prism;
    DailyRewardPrism->set_text(std::to_string(DailyRewardPrism_int));
    Package_DailyReward_Ob->show();
    return true;
}

}  // namespace lobby
