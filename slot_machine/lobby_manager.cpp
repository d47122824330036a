/*
 * Checks the Escape key each frame; the check is a free function so that the slot machine's own
 * frame handler can share it.
 */
#include "slot_machine/lobby_manager.h"

#include "platform/input/input.h"
#include "platform/scene/describe.h"

namespace slot_machine {

void LobbyManager::describe(Description<LobbyManager> type) {
    DECLARE(type, LoadGame1, LoadGame2, LoadGame3);
}

void LobbyManager::on_frame() {
    quit_on_escape(engine());
}

void quit_on_escape(platform::Engine& engine) {
    if (engine.system<platform::Input>().key_pressed("Escape")) {
        engine.quit();
    }
}

}  // namespace slot_machine
