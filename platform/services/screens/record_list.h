#pragma once

#include "platform/render/label.h"

namespace platform {

/// One leaderboard or achievement in the game service's windows.
class RecordRow : public Component {
public:
    static void describe(Description<RecordRow> type);

    Ref<Label> title;
    /// The best score, or how the achievement is earned.
    Ref<Label> detail;
    /// Achievements only.
    Ref<Object> earned_mark;

    /// Each takes the name of the record's setting.
    void show_leaderboard(const std::string& setting);
    void show_achievement(const std::string& setting);
};

/// The game service's window: a row for each leaderboard, or each achievement, in the settings.
class RecordList : public Component {
public:
    static void describe(Description<RecordList> type);

    bool achievements = false;
    /// Hidden, and standing where the first row goes.
    Ref<RecordRow> row;
    float row_spacing = 0;

    void close();

private:
    void on_create() override;
};

}  // namespace platform
