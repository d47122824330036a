#pragma once

#include <array>
#include <string>

#include "core/center_message.h"
#include "core/game_mode.h"
#include "lobby/cloud_mirror.h"
#include "lobby/vocabulary.h"

namespace core {
class VFX;
}

namespace lobby {

/// The options window: sound, language, the cloud backup and its restore, and quitting.
class Option_Intro : public core::CenterMessage {
public:
    static void describe(Description<Option_Intro> type);

    Ref<core::VFX> VFX;
    Ref<core::Parser> Parser;
    Ref<Object> OptionWindow;
    Ref<Object> UI_SoundCheck;
    Ref<Object> LocalizationWindow;
    /// Says whether the cloud holds a backup.
    Ref<Label> BackupStatus;
    /// The keys of the cleared daily dungeons, once they have been copied either way.
    std::array<std::string, core::daily_dungeon_count> Clear_DailyDungeon;

    void Open_Option();
    void Close_ThisWindow() { OptionWindow->hide(); }
    void Switch_Sound();
    void Open_LocalizeWindow();
    void Close_LocalizeWindow() { LocalizationWindow->hide(); }
    void Exit_Game() { engine().quit(); }

    void SaveCloud();
    /// Replaces the save with the backup and builds the lobby anew, or says why it cannot.
    void LoadCloud();

    // One group of keys, either way.

    void Save_Around_Default() { save_group(MirrorGroup::Flags); }
    void Save_Setting_ini() { save_group(MirrorGroup::Supplies); }
    void Save_AddCharacterList() { save_group(MirrorGroup::Characters); }
    void Save_AddWeaponList() { save_group(MirrorGroup::Weapons); }
    void Save_AddPetList() { save_group(MirrorGroup::Pets); }
    void Save_AddStageList() { save_group(MirrorGroup::Stages); }
    void Load_Around_Default() { load_group(MirrorGroup::Flags); }
    void Load_Setting_ini() { load_group(MirrorGroup::Supplies); }
    void Load_AddCharacterList() { load_group(MirrorGroup::Characters); }
    void Load_AddWeaponList() { load_group(MirrorGroup::Weapons); }
    void Load_AddPetList() { load_group(MirrorGroup::Pets); }
    void Load_AddStageList() { load_group(MirrorGroup::Stages); }

    // The developer's buttons: the story's progress alone.

    void Save_test_Cloud();
    void Load_test_Cloud();

private:
    void on_start() override;

    std::vector<MirroredKey> keys_of(MirrorGroup group) const;
    void save_group(MirrorGroup group);
    void load_group(MirrorGroup group) { restore(keys_of(group)); }
    /// All of the keys or, telling the player why, none.
    bool restore(const std::vector<MirroredKey>& mirrored);
    void list_dungeon_keys();
    void show_backup_status();
};

}  // namespace lobby
