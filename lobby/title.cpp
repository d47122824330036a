/*
 * Prepares the save, language, sound and sign-in for the title screen, then leads the player into
 * the lobby or a battle. on_create fills a first run's save before on_start reads from it. The
 * buttons start routines that share one shape: show the loading picture, wait briefly, then act on
 * the save or change the scene. Whether the player is new hangs on a single key, Check_Start,
 * which the lobby's controller writes when it starts.
 */
#include "lobby/title.h"

#include "core/keys.h"
#include "core/online.h"
#include "core/parser.h"
#include "core/scenes.h"
#include "core/user_data.h"
#include "core/vfx.h"
#include "lobby/bars.h"
#include "lobby/language_selector.h"
#include "lobby/sound_switch.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"
#include "platform/services/clock.h"
#include "platform/services/cloud_store.h"
#include "platform/services/game_service.h"
#include "platform/services/offer_wall.h"
#include "platform/services/services.h"

namespace lobby {

namespace keys = core::keys;

namespace {

// The wait lets frames pass with the loading picture on show before the work that follows.
constexpr float loading_seconds = 0.4f;
constexpr float cloud_test_seconds = 5;

}  // namespace

void Title::describe(Description<Title> type) {
    DECLARE(type, SysLanguage, SystemLanguage_Ob, Language_ob, UserData, GameStart_Ob, Loading_Ob,
            StartFadeOut, VFX, Parser, TestCloud_Label, Returning_Ob, NewGame_Window);
    DECLARE(type, Set_FirstData, Set_Language, Google_Ini, Add_IniData, Button_Game, Button_Game_Co,
            Open_NewGame, Close_NewGame, AtFirst, AtFirst_Co, Do_Continue, Do_Continue_Co, Go_Lobby,
            Open_Language, Close_Language, Prepare_Tapjoy, Do_Test, Do_Test_Co, Go_Combat,
            Test_SaveCloud, Test_LoadCloud, Test_LoadCloud_Co);
}

void Title::on_create() {
    Set_FirstData();
    VFX = find<core::VFX>("VFX");
    Parser = find<core::Parser>("Parser");
}

void Title::on_start() {
    Set_Language();
    Google_Ini();
    StartFadeOut->show();
    VFX->start("Fade_out_UISprite", StartFadeOut);
    save().set(keys::SceneName, tab_tag::stage);
    apply_sound_switch(save(), *VFX);
    Returning_Ob->set_shown(is_returning_player());
}

// The key's presence is what counts, not its value. A player who quits before the lobby has
// started is still new here, so Set_FirstData initialises the save again on the next visit.
bool Title::is_returning_player() const {
    return save().has(keys::Check_Start);
}

void Title::Set_FirstData() {
    GameStart_Ob->hide();
    if (!is_returning_player()) {
        UserData->Initialization();
    }
    GameStart_Ob->show();
}

void Title::Set_Language() {
    SysLanguage = engine().system_language();
    SystemLanguage_Ob->Language = starting_language(save(), SysLanguage);
    SystemLanguage_Ob->Apply();
}

void Title::Google_Ini() {
    // The outcome is only logged, and nothing on this screen waits for it. The callback captures
    // this, and the subscription is kept as a member of the same object.
    signing_in_ = engine().services().game_service().sign_in(
        [this](bool signed_in) { engine().log(signed_in ? "Success" : "Fail"); });
}

void Title::Add_IniData() {
    // Tells the cloud whether a purchase date for the package is in the local save; the date
    // itself is not sent.
    engine().services().cloud().set_bool(core::cloud_keys::CheckCloud_DailyRewardPackage,
                                         save().has(keys::BuyingDay_DailyRewardPackage));
    // Starts the three stamina clocks from the present moment.
    for (const auto& clock :
         {keys::StartStoryStamina, keys::StartTowerStamina, keys::StartStamina}) {
        save().set(clock, engine().clock().now());
    }
    // Button_Game_Co looks for this key and skips the whole step once it is there, so the clocks
    // are not restarted by later presses.
    save().set(keys::Add_IniData_05301, true);
}

// The ways into the game.

void Title::show_loading() {
    GameStart_Ob->hide();
    Loading_Ob->show();
}

Routine Title::Button_Game_Co() {
    show_loading();
    if (!save().has(keys::Add_IniData_05301)) {
        Add_IniData();
    }
    co_await seconds(loading_seconds);
    // Asked after the wait, but the answer is the same as on entering the title: Set_FirstData and
    // Add_IniData do not write Check_Start themselves.
    if (is_returning_player()) {
        Go_Lobby();
    } else {
        Go_Combat();
    }
}

Routine Title::AtFirst_Co() {
    show_loading();
    co_await seconds(loading_seconds);
    // Runs even for a returning player, unlike the call in Set_FirstData, and must finish before
    // the battle scene loads and reads the save.
    UserData->Initialization();
    engine().load_scene(core::scenes::enter_combat);
}

Routine Title::Do_Continue_Co() {
    show_loading();
    co_await seconds(loading_seconds);
    // No scene is loaded here, since Continue sees to the way out itself.
    UserData->Continue();
}

Routine Title::Do_Test_Co() {
    show_loading();
    co_await seconds(loading_seconds);
    UserData->TEST();
}

void Title::Go_Lobby() {
    core::leave_for(engine(), core::scenes::lobby);
}

void Title::Go_Combat() {
    core::leave_for(engine(), core::scenes::enter_combat);
}

// The outside services.

void Title::Prepare_Tapjoy() {
    platform::OfferWall& wall = engine().services().offer_wall();
    if (!wall.is_connected()) {
        wall.connect();
    }
    const platform::Placement placement = wall.create_placement(core::offer_wall_placement);
    // Asked a second time because connect may not have taken effect yet. In that case this call
    // sends no request for content.
    if (wall.is_connected()) {
        wall.request_content(placement);
    }
}

void Title::Test_SaveCloud() {
    engine().services().cloud().set_text(core::cloud_keys::Test_Cloud_1, "바보");
    TestCloud_Label->set_text("세이브");
}

void Title::Test_LoadCloud() {
    // Shows what the store holds at once, and the routine shows it again five seconds later, so a
    // value that arrives in between becomes visible.
    show_cloud_test_text();
    start("Test_LoadCloud_Co");
}

Routine Title::Test_LoadCloud_Co() {
    co_await seconds(cloud_test_seconds);
    show_cloud_test_text();
}

void Title::show_cloud_test_text() {
    TestCloud_Label->set_text(engine().services().cloud().get_text(core::cloud_keys::Test_Cloud_1));
}

}  // namespace lobby
