#pragma once

#include <string>
#include <vector>

#include "lobby/vocabulary.h"

namespace lobby {

/// One row of the achievement list, which pays prism for each grade.
class Achievement_Templet : public Behaviour {
public:
    static void describe(Description<Achievement_Templet> type);

    std::string AchievementID;
    int RewardValue = 0;
    Ref<Object> GetButton;
    Ref<Object> IconImage;
    Ref<Label> Name;
    Ref<Label> CurrentGrade;
    Ref<Label> Aim;
    Ref<Label> Reward;

    /// How many grades have been claimed.
    int grade() const;
    void Do_Achievement();
};

/// Beside an `Achievement_Templet`: measures the player against the row's goals and shows how far
/// the next one is. When the scene is shown it offers the button if that goal has been reached.
class AchievementGoals : public Behaviour {
public:
    static void describe(Description<AchievementGoals> type);

    /// What is measured: "Stages", "Heroes", "Weapons", "Pets", "Dungeons", or else a saved number.
    std::string Measure;
    /// One for each grade.
    std::vector<int> Goals;
    Ref<platform::Bar> Progress;
    // In the button's place: the prize to come, the prize just taken, and the end of the row.
    Ref<Object> Pending;
    Ref<Object> Claimed;
    Ref<Object> Complete;

private:
    void on_start() override;
    void on_frame() override;

    int measured() const;
    void show_grade();

    Ref<Achievement_Templet> row_;
    int shown_grade_ = 0;
};

}  // namespace lobby
