/*
 * Builds the rows of the leaderboard or achievement window from the settings, one copy of a
 * pattern row per name. Rows are filled once, on creation, so a record that changes while the
 * window is open is not redrawn.
 */
#include "platform/services/screens/record_list.h"

#include "platform/resources/settings.h"
#include "platform/scene/describe.h"
#include "platform/scene/engine.h"
#include "platform/services/local/local_services.h"
#include "platform/services/services.h"

namespace platform {

void RecordRow::describe(Description<RecordRow> type) {
    DECLARE(type, title, detail, earned_mark);
}

void RecordRow::show_leaderboard(const std::string& setting) {
    // The setting's value is the service's identifier for the record, while its name serves as the
    // title's term.
    const auto best =
        engine().services().game_service().best_score(engine().settings().get(setting));
    title->set_term(setting);
    detail->set_text(best ? std::to_string(*best) : "–");
}

void RecordRow::show_achievement(const std::string& setting) {
    const int percent =
        engine().services().game_service().progress(engine().settings().get(setting));
    title->set_term(setting);
    detail->set_term(setting + ".detail");
    // Partial progress is not shown: 99 percent looks the same as none.
    earned_mark->set_shown(percent == 100);
}

void RecordList::describe(Description<RecordList> type) {
    DECLARE(type, achievements, row, row_spacing, close);
}

void RecordList::close() {
    // Only resets the service's state; ServiceScreens then destroys the window.
    engine().services().local().game_service.close_screen();
}

void RecordList::on_create() {
    const Object& pattern = row->object();
    Vec3 place = pattern.position();
    for (const std::string& setting :
         engine().settings().names(achievements ? "achievement." : "leaderboard.")) {
        Object& copy = pattern.copy(pattern.parent());
        copy.set_position(place);
        // The pattern is hidden, so each copy has to be shown.
        copy.show();
        if (achievements) {
            copy.get<RecordRow>().show_achievement(setting);
        } else {
            copy.get<RecordRow>().show_leaderboard(setting);
        }
        // Rows run downwards: from a pattern at y 200 with a spacing of 80, they stand at 200, 120
        // and 40.
        place.y -= row_spacing;
    }
}

}  // namespace platform
