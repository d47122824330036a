#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/center_message.h"
#include "core/game_mode.h"
#include "core/items.h"
#include "lobby/vocabulary.h"
#include "platform/storage/date_time.h"

namespace platform {
class Grid;
class ScrollView;
class Sprite;
}  // namespace platform

namespace core {
class Parser;
class StatusManager;
class Tween;
class VFX;
struct StaminaPool;
}  // namespace core

namespace rewards_shops {
class Reward_Text;
}

namespace lobby {

class MapIconMapScean;

/// The lobby's controller, on the object "UI_MapScean" of the scene "Combat_Intro": the choice of a
/// battle in each of the three modes, the deck and equipment, and the popups that greet the player.
/// Each heading below names the `map_scene_*.cpp` that holds its topic.
class UI_MapScean : public core::CenterMessage {
public:
    static void describe(Description<UI_MapScean> type);

    Ref<core::Parser> Parser;
    Ref<rewards_shops::Reward_Text> Reward_Text;
    Ref<core::StatusManager> StatusManager;
    Ref<core::VFX> VFX;

    Ref<Object> StartFade;
    /// Points a new player to the first deck slot.
    Ref<Object> Finger;
    /// One of the two is shown, by the device's language.
    Ref<Object> AndroidKorea, AndroidForein;

    Routine Start_BGM();
    void DeleteAllchilds(Ref<Object> holder);
    /// Shows a text as it stands, with the sound of a refusal.
    void refuse_with_text(const std::string& text);

    // ---- Modes. "_Green" is the lit form of a mode's tab.

    Ref<Object> Stage_Characeter, Stage_Characeter_Green, Story_Background, Center_Sprite;
    Ref<Object> DailyDungeon, DailyDungeon_Green, DailyDungeon_Background, DailyDungeon_Closed;
    Ref<Object> Tower, Tower_Green, Tower_Background, Tower_Closed;

    void Active_Story();
    void Active_DailyDungeon();
    void Active_Tower();

    /// Enters the chosen battle of the saved mode, or the chapter that the strip has come to.
    void EnterStage();
    void Go_Daily();
    void Go_Tower();

    // ---- Strip: a chapter's five stages, between the ways to the chapters before and after.

    Ref<platform::Sprite> BackgroundImage, BeforeBackgroundImage, NextBackgroundImage;
    Ref<platform::ScrollView> MapIconScroll;
    Ref<Object> MapIconScroll_Aim;
    /// The distance between two icons.
    float MapIconScroll_Factor = 0;
    Ref<platform::Grid> MapParent;
    Ref<Object> MapIcon_Templet, BeforeMap, NextMap;
    std::array<Ref<Object>, core::stages_per_chapter> MapIcon;
    Ref<core::Tween> Tween;
    Ref<Label> MapName, MapNumber, RealmName;
    /// The heading of a stage, and those of the places before the first and after the last.
    Ref<Object> StageHeading, CampHeading, EndHeading;
    Ref<Object> Fever;
    Ref<Image> StoryButton;
    Ref<Label> StoryButton_Label;
    /// The chapter on show, and the chosen stage. Both count from 0.
    int CurrentStageIntro = 0;
    int CurrentMapIndex = 0;

    void MakeMapIcon();
    void ChangeMapIcon(int MapIndex);
    void ChangeMapIcon_Imediate(int MapIndex);
    /// Chooses the stage whose icon is in the middle.
    void MapIcon_Position();
    /// Marks a stage that has the combo bonus.
    void UIText();

    // ---- Daily dungeon.

    Ref<Label> DailyDungeonName, DailyDungeonDescription;
    std::array<Ref<Image>, 3> DailyDungeon_CharacterImage;
    std::array<Ref<Object>, 3> DailyDungeon_Select_BackGround;
    /// The marks of a first clear's box. Hard has none.
    std::array<Ref<Object>, 2> DailyDungeon_Box;
    /// 0 is Monday.
    int dayofweek = 0;

    void Set_DailyDungeon();
    void Button_DailDungeon_Easy();
    void Button_DailDungeon_Normal();
    void Button_DailDungeon_Hard();

    // ---- Tower.

    Ref<platform::ScrollView> Tower_Scroll;
    Ref<platform::Grid> Tower_Grid;
    /// The row that is copied for each floor, and its parts.
    Ref<Object> Tower_Templet, Tower_Open, Tower_Lock, Tower_5_Open, Tower_5_Lock, Tower_Bottom;
    Ref<Label> Tower_T;
    Ref<Label> Tower_FloorName, Reward_Value;
    Ref<Image> TowerButton;
    /// The floor in the list's middle; below 1 in the tower's base.
    int CurFloor = 0;

    void MakeTowerInfo();
    /// Puts the next floor to clear in the middle.
    Routine Posite_TowerFloor();
    void Check_TowerFloor();

    // ---- Stamina.

    Ref<Label> StoryStamina, StoryStamina_Green;
    Ref<Label> DailyDungeonStamina, DailyDungeonStamina_Green;
    Ref<Label> TowerStamina, TowerStamina_Green;
    /// The refill windows.
    Ref<Object> StoryStamina_Ob, TowerStamina_Ob;
    /// The seconds that the last clock to run found.
    float LeftTime = 0;

    void Check_Stamina();
    void CheckStoryStaminaLeaveTime();
    void CheckTowerStaminaLeaveTime();
    void CheckDailyDungeonStaminaLeaveTime();
    void Recovery_StoryStamina();
    void Recovery_TowerStamina();
    void Open_StoryStamina_Ob();
    void Open_TowerStamina_Ob();
    void Close_StoryStamina_Ob();
    void Close_TowerStamina_Ob();

    // ---- Deck.

    std::array<Ref<Object>, core::deck_size> Dec_Parent, Dec;
    /// The badges of the slots that are still closed.
    std::array<Ref<Object>, core::deck_size> NeedLevelText;
    std::array<std::string, core::deck_size> CharacterID;
    /// The card icon that is copied into each filled slot.
    Ref<Object> Ins;
    /// The windows of a pressed card and of its skill.
    Ref<Object> CharacterInven, Character_Info;
    /// The pressed card's row.
    int SelcetCharacterID = 0;
    std::array<platform::DateTime, core::deck_size> StartCardUseTime_DataTime;

    void MakeDec();
    /// A pressed card sends this.
    void Select_Character(int row);
    void Open_Character_Info();
    void Close_Character_Info();
    void Close_CharacterInven();
    void CheckStartCardUseTime(int slot);
    /// Writes on each card how long ago its time was started.
    void CheckCardUseTime();

    // ---- Equipment.

    Ref<Label> WeaponName, WeaponLevel, Weapon_AttackPower, WeaponSmelting;
    /// The next level's price in iron, and in gold.
    Ref<Label> WeaponLevelUPCost, WeaponLevelUPGold;
    Ref<Image> DisplayWeapon;
    Ref<Label> PetName, PetLevel, PetSmelting, Pet_SkillDescription;
    Ref<Image> PetImage;
    Ref<Object> Nopet;

    void UIText_Start();
    /// For iron.
    void Do_LevelUp();
    /// For gold.
    void LevelUPWeapon();

    // ---- Gifts: the story's weapons, and a newly tamed pet.

    Ref<Object> Weapon_Window;
    Ref<Label> WeaponWindow_WeaponName, WeaponWindow_Level, WeaponWindow_AP,
        WeaponWindow_AttackSpeed, WeaponWindow_Accuracy, WeaponWindow_Durability, WeaponWindow_Type,
        WeaponWindow_SkillName, WeaponWindow_SkillDescription;
    Ref<Image> WeaponWindow_Image;
    Ref<Object> Pet_Window;
    Ref<Label> PetWindow_PetName, PetWindow_ActiveSkillName, PetWindow_PassiveSkillName,
        PetWindow_ActiveSkillDescription, PetWindow_PassiveSkillDescription;
    Ref<Image> PetWindow_PetImage;

    void Check_NewWeapon();
    void Write_NewWeaponText();
    void Close_GetWeapon();
    void Go_WeaponScene();
    void Check_NewPet();
    void Write_NewPetText();
    void Close_PetGet();
    void Go_PetScene();

    // ---- Popups, links and rankings.

    /// The reward corner's window, which takes its turn among the popups.
    Ref<Object> Package_DailyReward_Ob;
    Ref<Object> FacebookWindow, FacebookWindow_Reward, ReviewWindow;
    Ref<Object> RankWindow, StatusWindow, Achivement_Window, AdsWindow, Ads_Ob;
    /// The calendar's window.
    Ref<Object> DailyBonus_Window;
    // Whole hours until the calendar's next cell, and since its last.
    int LeftTime_Daily = 0;
    int SpendTime_Daily = 0;

    void Check_NoAds();
    void Check_Achivement();
    void Check_Facebook();
    void Check_Review();
    /// Leaves only the most important of the open popups.
    void Check_PopUP();

    void Button_FacebookGoWindow();
    Routine Button_FacebookGoWindow_Co();
    void Close_FacebookWindow();
    void Close_FacebookWindow_Reward();
    void GoFacebook();
    void Go_Naver();
    void Go_Review();
    void Do_NoReview();
    void Close_ReviewWindow();

    void Open_RankWindow();
    void Close_RankWindow();
    void Go_Rank();
    void Go_Achivement();
    void Go_Status();
    void Close_Status();
    void Open_Achivement();
    void Close_Achivement();
    void Show_LeaderBoard();
    void Show_Achievements();

    void Open_AdsWindow();
    void Close_AdsWindow();
    void Go_Store();
    void ShowAd();

    /// Starts the calendar's 24 hours.
    void CheckDailyBonusTime();
    /// Whether they are over, in which case they start again. For cell 0 they always are.
    bool CheckDailyBonusLeaveTime(int i);
    void Close_DailyRewardWindow();
    bool OK_Internet();

private:
    void on_create() override;
    void on_start() override;
    void on_frame() override;

    void play(const char* sound) const;
    int last_cleared_stage() const;

    void open_saved_mode();
    void show_mode(core::GameMode mode);
    void enter_story();
    void enter_daily_dungeon();
    void enter_tower();
    void leave_for_battle();

    void open_saved_chapter();
    MapIconMapScean& add_map_icon(const Object& pattern, int map_index);
    Vec3 strip_position(int map_index) const;
    float strip_x() const;
    void follow_strip();
    void show_chosen_stage();

    void choose_difficulty(int difficulty);

    void dress_tower_row(int floor);
    void centre_next_floor();

    void run_clock(const core::StaminaPool& pool);
    void buy_refill(const core::StaminaPool& pool, Object& window, std::string done_term);

    void show_pet();
    void show_weapon_prices(int level);

    /// Set once a battle is paid for, so that in the rest of that frame a second tap pays nothing
    /// and a gliding strip chooses no other stage.
    bool leaving_ = false;
    /// The floor that `Tower_FloorName` spells.
    std::optional<int> named_floor_;
    std::uint64_t language_revision_ = 0;
};

}  // namespace lobby
