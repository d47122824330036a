#pragma once

// The small scenes on either side of a battle. Each reads what it shows from the save and the
// tables.

#include <array>

#include "combat/forward.h"
#include "core/game_mode.h"
#include "platform/services/subscription.h"

namespace platform {
class Camera;
}

namespace combat {

/// Shows what is about to be fought, and loads the battle.
class loading_EnterCombat : public Behaviour {
public:
    static void describe(Description<loading_EnterCombat> type);

    Ref<core::Parser> Parser;
    Ref<core::VFX> VFX;
    /// A panel for each mode.
    Ref<Object> Story, Daily, Tower;
    Ref<Sprite> BackGroundImage;

    /// The chapter's bosses, and what points out the one ahead.
    std::array<Ref<Sprite>, core::stages_per_chapter> Character;
    Ref<Object> Marker;
    Ref<Label> Top, StageIndex;
    /// The chapter, and the stage within it; both count from 0.
    int Unit_5 = 0;
    int Rest = 0;

    /// The boss of a dungeon or a floor.
    Ref<Sprite> Boss;
    Ref<Label> DungeonName, Defficulty, TowerName;

private:
    void on_create() override;
    void on_start() override;

    void show_story(int stage);
    void show_daily_dungeon();
    Routine load_battle();
};

/// Shows a hero and a tip on the way back to the lobby.
class Loading_ExitCombat : public Behaviour {
public:
    static void describe(Description<Loading_ExitCombat> type);

    Ref<core::Parser> Parser;
    Ref<Sprite> Character_Sprite;
    Ref<Label> Character_Label, Tip;

    /// Shows a video advert, for which nothing is given.
    void ShowRewardedAd();

private:
    void on_create() override;
    void on_start() override;
    Routine load_lobby();

    platform::Subscription advert_;
};

/// Presents the stage, difficulty or floor that a first clear has opened, or celebrates the last.
class Loading_Exit_Combat_NewStage : public Behaviour {
public:
    static void describe(Description<Loading_Exit_Combat_NewStage> type);

    Ref<core::Parser> Parser;
    Ref<Sprite> CharacterImage, BackGroundImage;
    Ref<Label> MapName;
    Ref<platform::Camera> CharacterCamera;
    /// Of the screen, in the main camera's units.
    float width = 0;
    /// The words for something new, and those for when nothing is left to open.
    Ref<Object> Opened, Finished;

    void ComfirmButton();

private:
    void on_start() override;

    void place_portrait();
    void name_opened(core::GameMode mode, int row);
};

/// Returns to the lobby after a moment.
class Loading_Exit_Combat_Dead : public Behaviour {
public:
    static void describe(Description<Loading_Exit_Combat_Dead> type);

private:
    void on_start() override { start(load_lobby()); }
    Routine load_lobby();
};

}  // namespace combat
