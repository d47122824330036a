#pragma once

#include "platform/scene/behaviour.h"

namespace core {
class UserData;
}

namespace lobby {

using namespace platform::vocabulary;

/// The title screen: tells a first run from a returning player and leads into the game.
class Title : public Behaviour {
public:
    static void describe(Description<Title> type);

    Ref<core::UserData> UserData;
    Ref<Object> GameStart_Ob;

    /// Writes the save's defaults until the player has once reached the lobby.
    void Set_FirstData();
    void Go_Lobby();

private:
    void on_create() override;
};

}  // namespace lobby
