// What stands beside the game: the slot machine and the samples.

#include "playtest/modes/tour/legs.h"

namespace playtest::tour {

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
