/*
 * Walks a scripted visitor through the game, leg by leg, and offers that walk as two modes that
 * differ only in whether a folder for pictures is handed on. One Journal spans the whole tour, so
 * stop numbers and remembered complaints run on from leg to leg, while the Visitor is built anew
 * for each. A platform::Failure inside a leg becomes a complaint and the next leg still runs; the
 * closing of the journal then makes the tour as a whole fail.
 */
#include <iostream>

#include "playtest/mode.h"
#include "playtest/modes/tour/legs.h"

namespace playtest::tour {
namespace {

struct Leg {
    const char* name;
    void (*walk)(Visitor& game);
    bool as_developer = false;
};

/// Each leg starts from a save of its own, so one that goes astray spoils no other.
constexpr Leg legs[] = {
    {"start", first_minutes},
    {"title", title},
    {"lobby", lobby},
    {"lobby", lobby_popups},
    {"lobby", lobby_rewards},
    {"options", options},
    {"battle", battle},
    {"realm", realms},
    {"boss", bosses},
    {"taming", taming},
    {"defeat", defeats},
    {"tower", tower},
    {"dungeon", dungeon},
    {"heroes", heroes},
    {"weapons", weapons},
    {"pets", pets},
    {"shop", shop},
    {"field", field},
    {"gamble", gamble},
    {"achievements", achievements},
    {"slots", slot_machine},
    {"samples", samples},
    {"developer", developer, true},
};

void take_tour(const Options& given, const std::filesystem::path& pictures) {
    Options options = given;
    options.save_folder.clear();
    options.print_log = false;
    Journal journal{pictures, std::cout};
    for (const Leg& leg : legs) {
        options.developer = given.developer || leg.as_developer;
        Visitor game{options, journal, leg.name};
        try {
            leg.walk(game);
        } catch (const platform::Failure& failure) {
            game.complain(failure.what());
            game.stop("astray");
        }
        // Outside the try, so that it runs for a leg that finished and for one that went astray.
        game.report_failures();
    }
    journal.close();
}

}  // namespace

const Mode with_pictures{"--tour", "DIR", "Checks every screen and writes a picture of each",
                         [](const Options& options, const std::string& folder) {
                             // Resolved against the working directory at once, so a later change
                             // of directory cannot move the pictures.
                             take_tour(options, std::filesystem::absolute(folder));
                         }};

const Mode without_pictures{
    "--inspect", "", "The tour's checks alone, with nothing drawn",
    [](const Options& options, const std::string&) { take_tour(options, {}); }};

}  // namespace playtest::tour
