/*
 * Drives the game along one leg of the tour: it presses a control, waits until the scene has
 * started, opens a stop in the journal, takes the picture and runs the checks. What they find goes
 * to the shared journal as complaints, under the language in use. The waits for a control, an
 * object or a scene's start are bounded by patience_seconds. Progress is not played for but
 * written straight into the save by advance_to, and open_tab then loads the lobby to go on from
 * there.
 */
#include "playtest/modes/tour/visitor.h"

#include <algorithm>

#include "core/items.h"
#include "core/scenes.h"
#include "platform/resources/localisation.h"
#include "playtest/modes/tour/checks.h"

namespace playtest::tour {

Visitor::Visitor(const Options& options, Journal& journal, std::string leg)
    : Driver(options), journal_(journal), leg_(std::move(leg)) {
    wait_for_scene(core::scenes::title);
    speak(options.language);
}

/// The title has followed the device if it could. Any other name must be one of the game's own.
void Visitor::speak(const std::string& language) {
    platform::Localisation& words = engine().localisation();
    // Compares addresses, so it holds just while the first language of the list is in use. If the
    // title has settled on another one, neither the words nor the save are touched.
    if (&words.language() == &platform::languages().front()) {
        words.set_language(language);
        put(keys::Language, language);
    }
}

void Visitor::stop(std::string_view name, double after_seconds) {
    glimpse(name, after_seconds);
    if (controls().empty()) {
        complain(fmt::format("there is no way on from {}", name));
    }
}

void Visitor::glimpse(std::string_view name, double after_seconds) {
    if (after_seconds > 0) {
        wait(after_seconds);
    }
    // A player is never shown a scene that has yet to fill itself in.
    wait_until([&] { return engine().scene_has_started(); }, patience_seconds,
               "the scene to start");
    // Comes before the picture and the checks, since a complaint is handed over without leg or
    // name.
    journal_.begin_stop(leg_, name);
    if (const auto file = journal_.picture(); !file.empty()) {
        shot(file);
    }
    check();
}

void Visitor::check() {
    report_failures();
    for (const std::string& complaint : check_screen(*this, journal_)) {
        complain(complaint);
    }
}

void Visitor::visit(std::string_view handler, std::string_view name, double after_seconds) {
    go(handler);
    stop(name, after_seconds);
}

void Visitor::go(std::string_view handler, int index) {
    wait_for(handler);
    press(handler, index);
}

void Visitor::go_to_object(std::string_view name) {
    wait_for_object(name);
    // The wait has to come first, as the pointer that find gives is used untested.
    tap(point_of(*engine().find(name)));
}

void Visitor::wait_for_object(std::string_view name) {
    wait_until([&] { return engine().find(name) != nullptr; }, patience_seconds, name);
}

void Visitor::wait_for(std::string_view handler) {
    wait_until([&] { return engine().scene_has_started() && can_press(handler); }, patience_seconds,
               handler);
}

void Visitor::advance_to(int stage) {
    put(keys::Check_Start, true);
    put(keys::GoFacebook, true);
    put(keys::GoReview, true);
    // For stage 22 this saves 21 as cleared and 22 as current.
    put(keys::Clear_Normal_Map_Index, stage - 1);
    put(keys::Current_Normal_Map_Index, stage);
    put(keys::Gold, 1'284'500);
    put(keys::Iron, 36'420);
    put(keys::Prism, 8'750);

    int gained = 0;
    const auto gain_hero = [&](int row) {
        const std::string id = fmt::format("Character_{}", row);
        put(keys::owned(id), 1 + row % 5);
        // Stage 22 gives rows 0 to 21 the numbers 1 to 22, and the four of the deck 23 to 26, so
        // GetOrder ends at 26.
        put(keys::get_order(id), ++gained);
        put(keys::GetOrder, gained);
        return id;
    };
    for (int boss = 0; boss < stage; ++boss) {
        gain_hero(boss);
    }
    int position = 0;
    for (const int row : {324, 307, 257, 196}) {
        put(keys::deck(position++), gain_hero(row));
    }
    for (const int row : {5, 6, 7, 8, 12, 16}) {
        put(keys::owned(fmt::format("Weapon_{}", row)), 1);
    }
    put(keys::level("Weapon_4"), std::max(stage, 1));
    for (const int row : {0, 1, 2, 4}) {
        put(keys::owned(core::pet_id(row)), 3);
    }
    put(keys::Pet_Equip, core::pet_id(1));
}

void Visitor::open_tab(std::string_view handler) {
    load(core::scenes::lobby);
    go(fmt::format("BottomManu.{}", handler));
}

void Visitor::complain(const std::string& complaint) {
    journal_.complain(engine().localisation().language().name, complaint);
}

void Visitor::report_failures() {
    for (const std::string& failure : failures()) {
        complain("the game logged: " + failure);
    }
}

}  // namespace playtest::tour
