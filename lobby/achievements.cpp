/*
 * Pays for achievement grades and shows the progress towards the next one. Two behaviours on one
 * object share the saved grade: `Do_Achievement` raises it, and `AchievementGoals::on_frame`
 * notices the difference from `shown_grade_` and redraws the row. Whether the button is offered is
 * decided in `on_start` alone, so a second grade that is already earned waits until the row is
 * started again.
 */
#include "lobby/achievements.h"

#include <algorithm>

#include "core/parser.h"
#include "core/wallet.h"
#include "lobby/progress.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"
#include "platform/widgets/bar.h"

namespace lobby {

namespace keys = core::keys;

void Achievement_Templet::describe(Description<Achievement_Templet> type) {
    DECLARE(type, AchievementID, RewardValue, GetButton, IconImage, Name, CurrentGrade, Aim,
            Reward);
    DECLARE(type, Do_Achievement);
}

int Achievement_Templet::grade() const {
    return save().get_or(keys::achievement_grade(AchievementID), 0);
}

void Achievement_Templet::Do_Achievement() {
    core::credit(save(), keys::Prism, RewardValue);
    save().set(keys::achievement_grade(AchievementID), grade() + 1);
    GetButton->hide();
}

void AchievementGoals::describe(Description<AchievementGoals> type) {
    DECLARE(type, Measure, Goals, Progress, Pending, Claimed, Complete);
}

void AchievementGoals::on_start() {
    row_ = object().get<Achievement_Templet>();
    show_grade();
    const bool complete = Complete->is_shown_itself();
    // `show_grade` must have run, as it sets both `Complete` and `shown_grade_`. Testing
    // `complete` first keeps a finished row from reading past the goals: with 3 goals and grade 3,
    // `at(3)` would throw.
    const bool earned = !complete && measured() >= Goals.at(shown_grade_);
    row_->GetButton->set_shown(earned);
    Pending->set_shown(!complete && !earned);
}

void AchievementGoals::on_frame() {
    if (row_->grade() != shown_grade_) {
        show_grade();
        Claimed->set_shown(!Complete->is_shown_itself());
    }
}

int AchievementGoals::measured() const {
    const auto tables = find<core::Parser>("Parser");
    if (Measure == "Stages") {
        // The index counts from 0, so 4 means five stages and -1 means none.
        return save().get(keys::Clear_Normal_Map_Index) + 1;
    }
    if (Measure == "Heroes") {
        return count_owned_cards(save(), *tables);
    }
    if (Measure == "Weapons") {
        return count_owned(save(), tables->Weapon_Base_List, "WeaponID");
    }
    if (Measure == "Pets") {
        return count_owned(save(), tables->Pet_Base, "PetID");
    }
    if (Measure == "Dungeons") {
        return count_cleared_dungeons(save());
    }
    return save().get(platform::Key<int>{Measure});
}

void AchievementGoals::show_grade() {
    shown_grade_ = row_->grade();
    const int grades = static_cast<int>(Goals.size());
    // A finished row keeps showing its last goal. `Goals` must not be empty, or `at` throws.
    const int goal = Goals.at(std::min(shown_grade_, grades - 1));
    // Capped for display: 130 measured against a goal of 100 reads "100 / 100" and fills the bar
    // exactly.
    const int reached = std::min(measured(), goal);
    row_->CurrentGrade->set_text(fmt::format("{}/{}", shown_grade_, grades));
    row_->Aim->set_text(fmt::format("{} / {}", reached, goal));
    Progress->set_value(static_cast<float>(reached) / static_cast<float>(goal));
    Complete->set_shown(shown_grade_ >= grades);
}

}  // namespace lobby
