/*
 * Starts the lobby and keeps it current from frame to frame. on_create finds the shared objects,
 * on_start restores the saved chapter, deck and mode and then settles which popup stays open, and
 * on_frame follows the strip, the tower floor and the stamina clocks until a battle is entered.
 */
#include "lobby/ui_map_scean.h"

#include "core/game_mode.h"
#include "core/holders.h"
#include "core/parser.h"
#include "core/stamina.h"
#include "core/status_manager.h"
#include "core/vfx.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sound.h"
#include "platform/resources/localisation.h"
#include "rewards_shops/reward_text.h"

namespace lobby {

namespace keys = core::keys;

void UI_MapScean::on_create() {
    Parser = find<core::Parser>("Parser");
    Reward_Text = find<rewards_shops::Reward_Text>("Reward_Text");
    StatusManager = find<core::StatusManager>("StatusManager");
    VFX = find<core::VFX>("VFX");
    (engine().system_language() == "Korean" ? AndroidKorea : AndroidForein)->show();
    // Remembered here so that the first frame does not take the current language for a change.
    language_revision_ = engine().localisation().revision();
}

void UI_MapScean::on_start() {
    Check_NoAds();
    StartFade->show();
    VFX->start("Fade_out_UISprite", StartFade);

    open_saved_chapter();
    MakeDec();
    Check_Achivement();
    Check_Stamina();
    Check_NewWeapon();
    Check_NewPet();
    UIText_Start();
    open_saved_mode();

    Check_Facebook();
    Check_Review();
    // Has to follow the checks that may open a window, or a popup opened later would escape the
    // choice.
    Check_PopUP();

    // From now on the title takes this player for a returning one and no longer initialises the
    // save.
    save().set(keys::Check_Start, true);
    start("Start_BGM");
    Finger->set_shown(CharacterID[0] == core::none && save().get(keys::GetOrder) >= 1);
    CheckDailyDungeonStaminaLeaveTime();
}

void UI_MapScean::on_frame() {
    if (leaving_) {
        return;
    }
    // Texts with numbers filled in do not follow a change of language by themselves.
    if (const auto revision = engine().localisation().revision(); revision != language_revision_) {
        language_revision_ = revision;
        // Forgetting the floor makes its name be spelled again; in tower mode that happens further
        // down in this same frame.
        named_floor_.reset();
        show_pet();
    }

    UIText();
    MapIcon_Position();
    follow_strip();
    if (core::game_mode(save()) == core::GameMode::Tower) {
        Check_TowerFloor();
    }
    // A full pool has nothing to count down, so its clock is left alone. The daily dungeon's clock
    // is run once, in on_start.
    if (!core::story_stamina.is_full(save())) {
        CheckStoryStaminaLeaveTime();
    }
    if (!core::tower_stamina.is_full(save())) {
        CheckTowerStaminaLeaveTime();
    }
}

Routine UI_MapScean::Start_BGM() {
    co_await seconds(1.0f);
    // Music that has begun within the second is left to play on and not started afresh.
    if (!VFX->audiosource->is_playing()) {
        VFX->audiosource->play();
    }
}

void UI_MapScean::DeleteAllchilds(Ref<Object> holder) {
    core::clear_holder(holder);
}

void UI_MapScean::refuse_with_text(const std::string& text) {
    play("ui/refuse");
    start("Send_CenterMassage", text);
}

void UI_MapScean::play(const char* sound) const {
    platform::play_sound(engine(), {sound});
}

int UI_MapScean::last_cleared_stage() const {
    return save().get(keys::Clear_Normal_Map_Index);
}

}  // namespace lobby
