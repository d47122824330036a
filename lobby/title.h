#pragma once

#include <string>

#include "lobby/vocabulary.h"
#include "platform/services/subscription.h"

namespace core {
class Parser;
class UserData;
class VFX;
}  // namespace core

namespace lobby {

class LanguageSelector;

/// The title screen: tells a first run from a returning player and leads into the game.
class Title : public Behaviour {
public:
    static void describe(Description<Title> type);

    /// The device's language, by its English name.
    std::string SysLanguage;
    Ref<LanguageSelector> SystemLanguage_Ob;
    Ref<Object> Language_ob;
    Ref<core::UserData> UserData;
    Ref<Object> GameStart_Ob;
    Ref<Object> Loading_Ob;
    Ref<Object> StartFadeOut;
    Ref<core::VFX> VFX;
    Ref<core::Parser> Parser;
    Ref<Label> TestCloud_Label;
    /// The buttons that only a returning player is offered.
    Ref<Object> Returning_Ob;
    /// Asks before a new game replaces the save.
    Ref<Object> NewGame_Window;

    /// Writes the save's defaults until the player has once reached the lobby.
    void Set_FirstData();
    /// The language that the player has picked, or else the device's.
    void Set_Language();
    /// Signs in to the game service.
    void Google_Ini();
    /// What is written once an install.
    void Add_IniData();

    /// To the lobby, or on a first run into the first battle.
    void Button_Game() { start("Button_Game_Co"); }
    Routine Button_Game_Co();
    void Open_NewGame() { NewGame_Window->show(); }
    void Close_NewGame() { NewGame_Window->hide(); }
    /// A new game, whatever the save holds.
    void AtFirst() { start("AtFirst_Co"); }
    Routine AtFirst_Co();
    /// Tops the save up with what the tables have gained, then goes to the lobby.
    void Do_Continue() { start("Do_Continue_Co"); }
    Routine Do_Continue_Co();
    void Go_Lobby();
    void Open_Language() { Language_ob->show(); }
    void Close_Language() { Language_ob->hide(); }
    /// Asks the offer wall for its content ahead of time.
    void Prepare_Tapjoy();

    // The developer's buttons.

    void Do_Test() { start("Do_Test_Co"); }
    Routine Do_Test_Co();
    void Go_Combat();
    void Test_SaveCloud();
    void Test_LoadCloud();
    Routine Test_LoadCloud_Co();

private:
    void on_create() override;
    void on_start() override;

    bool is_returning_player() const;
    void show_loading();
    void show_cloud_test_text();

    platform::Subscription signing_in_;
};

}  // namespace lobby
