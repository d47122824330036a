/*
 * Works the options window and carries the save to the cloud and back. Saving sends the mirrored
 * keys group by group, then reads the backup again to show its state. Loading passes through one
 * check that reads the backup first and touches the save only when it is whole for the keys asked
 * for. The full load then builds the lobby anew, while loading a single group leaves the scene
 * standing. The start must come first, as it finds the tables and the effects and initialises the
 * cloud that the rest use.
 */
#include "lobby/option_intro.h"

#include "core/items.h"
#include "core/online.h"
#include "core/parser.h"
#include "core/scenes.h"
#include "lobby/cloud_backup.h"
#include "lobby/sound_switch.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"
#include "platform/services/cloud_store.h"
#include "platform/services/services.h"

namespace lobby {

namespace keys = core::keys;

namespace {

// Any state other than whole or missing counts as unusable.
std::string term_of(BackupState state) {
    if (state == BackupState::Whole) {
        return "Backup_Whole";
    }
    return state == BackupState::Missing ? "Backup_Missing" : "Backup_Unusable";
}

}  // namespace

void Option_Intro::describe(Description<Option_Intro> type) {
    CenterMessage::describe(type);
    DECLARE(type, VFX, Parser, OptionWindow, UI_SoundCheck, LocalizationWindow, BackupStatus,
            Clear_DailyDungeon);
    DECLARE(type, Open_Option, Close_ThisWindow, Switch_Sound, Open_LocalizeWindow,
            Close_LocalizeWindow, Exit_Game, SaveCloud, LoadCloud, Save_test_Cloud,
            Load_test_Cloud);
    DECLARE(type, Save_Around_Default, Save_Setting_ini, Save_AddCharacterList, Save_AddWeaponList,
            Save_AddPetList, Save_AddStageList, Load_Around_Default, Load_Setting_ini,
            Load_AddCharacterList, Load_AddWeaponList, Load_AddPetList, Load_AddStageList);
}

void Option_Intro::on_start() {
    VFX = find<core::VFX>("VFX");
    Parser = find<core::Parser>("Parser");
    engine().services().cloud().initialise();
    UI_SoundCheck->set_shown(is_sound_on(save()));
}

void Option_Intro::Open_Option() {
    OptionWindow->show();
    show_backup_status();
}

void Option_Intro::Switch_Sound() {
    const bool on = !is_sound_on(save());
    // Saved before it is applied, because apply_sound_switch takes the setting from the save.
    save().set(keys::On_Sound, on);
    UI_SoundCheck->set_shown(on);
    apply_sound_switch(save(), *VFX);
}

void Option_Intro::Open_LocalizeWindow() {
    OptionWindow->hide();
    LocalizationWindow->show();
}

// The backup.

void Option_Intro::SaveCloud() {
    Save_Around_Default();
    Save_Setting_ini();
    Save_AddCharacterList();
    Save_AddWeaponList();
    Save_AddPetList();
    Save_AddStageList();
    // Comes after the last group, so that the label tells of the finished backup.
    show_backup_status();
}

void Option_Intro::save_group(MirrorGroup group) {
    if (group == MirrorGroup::Supplies) {
        list_dungeon_keys();
    }
    // A save with no equipped pet gets the first one, so that the key has a value to back up. This
    // changes the player's save too, but never replaces a pet already chosen.
    if (group == MirrorGroup::Pets && !save().has(keys::Pet_Equip)) {
        save().set(keys::Pet_Equip, core::pet_id(0));
    }
    back_up(engine(), keys_of(group));
}

void Option_Intro::show_backup_status() {
    const Backup backup = read_backup(engine().services().cloud(), mirrored_keys(*Parser));
    BackupStatus->set_term(term_of(backup.state));
}

// The restore.

void Option_Intro::LoadCloud() {
    // Only a successful restore reloads the scene, which lets the lobby read the new values. After
    // a refusal the window stays as it was.
    if (restore(mirrored_keys(*Parser))) {
        engine().load_scene(core::scenes::lobby);
    }
}

// The state is judged for the given keys alone, so a single group can be restored when the backup
// as a whole cannot. Nothing is written before that judgement.
bool Option_Intro::restore(const std::vector<MirroredKey>& mirrored) {
    const Backup backup = read_backup(engine().services().cloud(), mirrored);
    if (backup.state != BackupState::Whole) {
        refuse(term_of(backup.state));
        return false;
    }
    list_dungeon_keys();
    backup.restore(save());
    return true;
}

std::vector<MirroredKey> Option_Intro::keys_of(MirrorGroup group) const {
    std::vector<MirroredKey> mirrored = mirrored_keys(*Parser);
    // Filters a fresh copy of the full list, so a key belongs to a group here exactly when
    // cloud_mirror gives it that group.
    std::erase_if(mirrored, [&](const MirroredKey& key) { return key.group != group; });
    return mirrored;
}

// Records only the keys' names, not whether the dungeons are cleared. Each row has its own slot,
// so repeated calls change nothing.
void Option_Intro::list_dungeon_keys() {
    for (int row = 0; row < core::daily_dungeon_count; ++row) {
        Clear_DailyDungeon[row] = keys::daily_dungeon_cleared(row).name();
    }
}

void Option_Intro::Save_test_Cloud() {
    core::push_to_cloud(engine(), keys::Clear_Normal_Map_Index);
}

// Writes one key straight into the save, without restore and without reloading the scene, so what
// is already drawn does not change.
void Option_Intro::Load_test_Cloud() {
    const auto& key = keys::Clear_Normal_Map_Index;
    save().set(key, static_cast<int>(engine().services().cloud().get_number(key.name())));
}

}  // namespace lobby
