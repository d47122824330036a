#pragma once

#include "slot_machine/vocabulary.h"

namespace slot_machine {

/// The slot lobby, whose three buttons each lead to a machine.
class LobbyManager : public Behaviour {
public:
    static void describe(Description<LobbyManager> type);

    void LoadGame1() { engine().load_scene("Game2"); }
    void LoadGame2() { engine().load_scene("Game3"); }
    void LoadGame3() { engine().load_scene("Game"); }

private:
    void on_frame() override;
};

/// For every frame of the lobby and of the machines.
void quit_on_escape(platform::Engine& engine);

}  // namespace slot_machine
