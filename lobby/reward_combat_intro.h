#pragma once

#include <array>

#include "core/keys.h"
#include "lobby/vocabulary.h"

namespace core {
class VFX;
}

namespace rewards_shops {
class Reward_Text;
}

namespace lobby {

class UI_MapScean;

/// The lobby's reward corner: a box each day, a box for ten trophies, and the payments of the two
/// daily packages. It goes by the device's clock.
class Reward_Combat_Intro : public Behaviour {
public:
    static void describe(Description<Reward_Combat_Intro> type);

    static constexpr int trophies_per_box = 10;

    Ref<rewards_shops::Reward_Text> Reward_Text;
    Ref<core::VFX> VFX;
    /// Shows this corner's centre messages.
    Ref<UI_MapScean> UIMapScene;
    /// What the box window hides while it is open.
    Ref<Object> Screen;
    /// The day of the month on which the lobby was entered.
    int NowTimeDay = 0;
    /// Marks the daily box as ready.
    Ref<Object> GoldBackGround_Time_2;
    std::array<Ref<Object>, trophies_per_box> StageClearBar;
    /// Marks the trophy box as ready.
    Ref<Object> GoldBackGround_StageClear;
    Ref<Label> StageClearCount_Label;
    Ref<Object> Package_DailyReward_Ob;
    /// The prism that the packages have paid on this visit.
    int DailyRewardPrism_int = 0;
    Ref<Label> DailyRewardPrism;
    Ref<Object> DailyRewardPotion_Ob;
    Ref<Object> DailyRewardPotion_Ob2;

    /// A new day makes the daily box ready.
    void Cal_Time();
    void DisPlay_GoldBackGround();
    void DisPlay_StageClearTrophy();
    void Check_PackageDailyReward();
    void Check_PackageDailyReward2();
    void Close_PackageDailyReward() { Package_DailyReward_Ob->hide(); }

    // The two buttons.
    void Input_TimeRewadButton();
    void Press_StageClearReward();

    // These open their box and ask nothing.
    void Button_ThreeTimeMeal();
    void Button_StageClear();

    bool OK_Internet();

private:
    void on_start() override;

    using DateKey = platform::Key<platform::DateTime>;

    /// Pays the package's prism when a day's payment is due, and says whether it was.
    bool pay_package(const DateKey& started, const DateKey& last_paid, int prism);
};

}  // namespace lobby
