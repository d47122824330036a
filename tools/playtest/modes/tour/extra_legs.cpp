// What stands beside the game: the slot machine and the samples.

#include "playtest/modes/tour/legs.h"
#include "slot_machine/pay_data.h"

namespace playtest::tour {
namespace {

/// Has the next roll stop with a scatter in the middle of each of the three inner reels, the only
/// reels that roll them in.
void rig_scatters(Visitor& game) {
    using ::slot_machine::reel_count;
    constexpr int longest_roll = 20;
    constexpr int plain_symbols = 8;
    std::vector<int> draws;
    for (int step = 0; step < longest_roll; ++step) {
        for (int reel = 0; reel < reel_count; ++reel) {
            // The symbol drawn with five steps to go comes to rest in the window's lowest row.
            const int steps_left = 8 + 3 * reel - step;
            const bool inner = reel > 0 && reel < reel_count - 1;
            if (steps_left > 0) {
                draws.push_back(inner && steps_left == 4 ? ::slot_machine::PayData::scatterIndex
                                                         : (step + 2 * reel) % plain_symbols);
            }
        }
    }
    game.rolls(draws);
}

}  // namespace

void slot_machine(Visitor& game) {
    game.load("Menu");
    game.stop("menu");
    int number = 0;
    for (const std::string machine : {"orchard", "reef", "tomb"}) {
        game.visit(fmt::format("LobbyManager.LoadGame{}", ++number), machine);
        game.visit("SlotMachine.ReadyPayTable", machine + "_pay_table");
        game.go("SlotMachine.ClosePayTable");
        game.go("SlotMachine.DoSpin");
        game.glimpse(machine + "_spun", 4);
        game.go("SlotMachine.GoMenu");
    }

    game.go("LobbyManager.LoadGame1");
    game.wait(1);
    rig_scatters(game);
    game.go("SlotMachine.DoSpin");
    game.wait_until([&] { return game.get("SlotMachine.freeSpinsObject").flag(); });
    game.glimpse("free_spins_won", 0.6);
    game.glimpse("free_spin", 4);
}

void samples(Visitor& game) {
    game.load("Sample_FirstPerson");
    game.glimpse("first_person", Visitor::settling_seconds);
    game.call("playercontroller.Damage", 1000);
    game.wait_for("TryAgainNotice.TryAgain");
    game.stop("first_person_lost");
    game.load("Sample_Panels");
    game.stop("panels");
    game.load("Sample_Tools");
    game.glimpse("tools", Visitor::settling_seconds);
    game.load("Sample_Effects");
    int page = 0;
    for (const char* name : {"colours", "motion", "lights", "effects"}) {
        game.go("ObjectSetActive.AdjustSelected", page++);
        game.stop(name);
    }
}

}  // namespace playtest::tour
