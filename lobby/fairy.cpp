/*
 * Runs the fairy's visits as two routines: one keeps the rhythm and starts the other, which shows
 * her and hides her again. Separately, a small behaviour turns its object toward a target on each
 * frame.
 */
#include "lobby/fairy.h"

#include "platform/scene/describe.h"

namespace lobby {

namespace {

constexpr float seconds_to_first_visit = 12;
constexpr float seconds_between_visits = 20;
constexpr float seconds_of_visit = 8;
constexpr int visit_count = 100;

}  // namespace

void EventManager::describe(Description<EventManager> type) {
    DECLARE(type, Fairy, FairyWindow);
    DECLARE(type, Pressed_Fairy, Close_FairyWindow, Depart_Fairy, Start_Fairy);
}

void EventManager::on_enable() {
    Fairy->hide();
    start("Depart_Fairy");
}

void EventManager::Pressed_Fairy() {
    FairyWindow->show();
    Fairy->hide();
}

Routine EventManager::Depart_Fairy() {
    co_await seconds(seconds_to_first_visit);
    // Visits begin 20 seconds apart and last 8, so they never overlap and she is away for 12 in
    // between. After the hundredth, none follows until the object is enabled again.
    for (int visit = 0; visit < visit_count; ++visit) {
        start("Start_Fairy");
        co_await seconds(seconds_between_visits);
    }
}

Routine EventManager::Start_Fairy() {
    Fairy->show();
    // A press hides her sooner but does not end this wait; the hide below then changes nothing.
    co_await seconds(seconds_of_visit);
    Fairy->hide();
}

void Fairy::describe(Description<Fairy> type) {
    DECLARE(type, Look_Target);
}

void Fairy::on_frame() {
    const Vec3 toward = Look_Target->world_position() - object().world_position();
    object().set_world_rotation(platform::look_rotation(toward));
}

}  // namespace lobby
