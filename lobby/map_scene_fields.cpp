// What scenes may set on the lobby's controller, and bind to.

#include "core/parser.h"
#include "core/status_manager.h"
#include "core/tween.h"
#include "core/vfx.h"
#include "lobby/ui_map_scean.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/scene/date_field.h"
#include "platform/scene/describe.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/scroll_view.h"
#include "rewards_shops/reward_text.h"

namespace lobby {

// Scenes refer to members by these names, so even the odd spellings, such as `SelcetCharacterID`
// or `Stage_Characeter`, are part of what they depend on: renaming a member means changing the
// scenes with it. Helpers that only other methods call, such as `show_mode`, `choose_difficulty`
// and `leave_for_battle`, are left out, as is the `leaving_` flag.
void UI_MapScean::describe(Description<UI_MapScean> type) {
    // Adds what the centre message declares, which the lists below do not repeat.
    CenterMessage::describe(type);
    DECLARE(type, Parser, Reward_Text, StatusManager, VFX, StartFade, Finger, AndroidKorea,
            AndroidForein);
    DECLARE(type, Start_BGM, DeleteAllchilds, Send_CenterMassage);

    // Modes.
    DECLARE(type, Stage_Characeter, Stage_Characeter_Green, Story_Background, Center_Sprite,
            DailyDungeon, DailyDungeon_Green, DailyDungeon_Background, DailyDungeon_Closed, Tower,
            Tower_Green, Tower_Background, Tower_Closed);
    // The `Active_` methods open a mode's panel. `Go_Daily` and `Go_Tower` save their mode and
    // then enter, while `EnterStage` enters whichever mode the save already names.
    DECLARE(type, Active_Story, Active_DailyDungeon, Active_Tower, EnterStage, Go_Daily, Go_Tower);

    // Strip.
    DECLARE(type, BackgroundImage, BeforeBackgroundImage, NextBackgroundImage, MapIconScroll,
            MapIconScroll_Aim, MapIconScroll_Factor, MapParent, MapIcon_Templet, BeforeMap, NextMap,
            MapIcon, Tween, MapName, MapNumber, RealmName, StageHeading, CampHeading, EndHeading,
            Fever, StoryButton, StoryButton_Label, CurrentStageIntro, CurrentMapIndex);
    // `ChangeMapIcon` is also called by the strip's icons, which pass 0 to 4 for a stage and -1 or
    // 5 for the neighbouring chapters.
    DECLARE(type, MakeMapIcon, ChangeMapIcon, ChangeMapIcon_Imediate, MapIcon_Position, UIText);

    // Daily dungeon.
    DECLARE(type, DailyDungeonName, DailyDungeonDescription, DailyDungeon_CharacterImage,
            DailyDungeon_Select_BackGround, DailyDungeon_Box, dayofweek);
    // The three buttons stand for difficulties 0, 1 and 2, in this order.
    DECLARE(type, Set_DailyDungeon, Button_DailDungeon_Easy, Button_DailDungeon_Normal,
            Button_DailDungeon_Hard);

    // Tower.
    DECLARE(type, Tower_Scroll, Tower_Grid, Tower_Templet, Tower_Open, Tower_Lock, Tower_5_Open,
            Tower_5_Lock, Tower_Bottom, Tower_T, Tower_FloorName, Reward_Value, TowerButton,
            CurFloor);
    // `Active_Tower` runs `MakeTowerInfo` before it shows the panel, and entering the tower goes
    // by `CurFloor`.
    DECLARE(type, MakeTowerInfo, Posite_TowerFloor, Check_TowerFloor);

    // Stamina.
    DECLARE(type, StoryStamina, StoryStamina_Green, DailyDungeonStamina, DailyDungeonStamina_Green,
            TowerStamina, TowerStamina_Green, StoryStamina_Ob, TowerStamina_Ob, LeftTime);
    // `LeftTime`, listed with these fields, is also written by the deck's `CheckCardUseTime`, so
    // its value belongs to whichever method wrote it last. `Open_TowerStamina_Ob` also opens by
    // itself when a battle in the tower is refused for want of stamina.
    DECLARE(type, Check_Stamina, CheckStoryStaminaLeaveTime, CheckTowerStaminaLeaveTime,
            CheckDailyDungeonStaminaLeaveTime, Recovery_StoryStamina, Recovery_TowerStamina,
            Open_StoryStamina_Ob, Open_TowerStamina_Ob, Close_StoryStamina_Ob,
            Close_TowerStamina_Ob);

    // Deck.
    DECLARE(type, Dec_Parent, Dec, NeedLevelText, CharacterID, Ins, CharacterInven, Character_Info,
            SelcetCharacterID, StartCardUseTime_DataTime);
    // The numbers bound here differ in kind: `Select_Character` takes a character's row, while
    // `CheckStartCardUseTime` takes a deck slot.
    DECLARE(type, MakeDec, Select_Character, Open_Character_Info, Close_Character_Info,
            Close_CharacterInven, CheckStartCardUseTime, CheckCardUseTime);

    // Equipment.
    DECLARE(type, WeaponName, WeaponLevel, Weapon_AttackPower, WeaponSmelting, WeaponLevelUPCost,
            WeaponLevelUPGold, DisplayWeapon, PetName, PetLevel, PetSmelting, Pet_SkillDescription,
            PetImage, Nopet);
    // Both level methods act on the equipped weapon, but `Do_LevelUp` takes iron and
    // `LevelUPWeapon` takes gold.
    DECLARE(type, UIText_Start, Do_LevelUp, LevelUPWeapon);

    // Gifts.
    DECLARE(type, Weapon_Window, WeaponWindow_WeaponName, WeaponWindow_Level, WeaponWindow_AP,
            WeaponWindow_AttackSpeed, WeaponWindow_Accuracy, WeaponWindow_Durability,
            WeaponWindow_Type, WeaponWindow_SkillName, WeaponWindow_SkillDescription,
            WeaponWindow_Image, Pet_Window, PetWindow_PetName, PetWindow_ActiveSkillName,
            PetWindow_PassiveSkillName, PetWindow_ActiveSkillDescription,
            PetWindow_PassiveSkillDescription, PetWindow_PetImage);
    // The `Check_` methods decide whether there is news and then call the `Write_` methods, which
    // fill a window from the row number in the save. A `Write_` method bound on its own needs that
    // number to be there already.
    DECLARE(type, Check_NewWeapon, Write_NewWeaponText, Close_GetWeapon, Go_WeaponScene,
            Check_NewPet, Write_NewPetText, Close_PetGet, Go_PetScene);

    // Popups, links and rankings.
    DECLARE(type, Package_DailyReward_Ob, FacebookWindow, FacebookWindow_Reward, ReviewWindow,
            RankWindow, StatusWindow, Achivement_Window, AdsWindow, Ads_Ob, DailyBonus_Window,
            LeftTime_Daily, SpendTime_Daily);
    // `Go_Achivement` and `Open_Achivement`, like `CheckDailyBonusTime` and
    // `CheckDailyBonusLeaveTime`, are separate entries despite their likeness, so take care which
    // one a button is bound to.
    DECLARE(type, Check_NoAds, Check_Achivement, Check_Facebook, Check_Review, Check_PopUP,
            Button_FacebookGoWindow, Button_FacebookGoWindow_Co, Close_FacebookWindow,
            Close_FacebookWindow_Reward, GoFacebook, Go_Naver, Go_Review, Do_NoReview,
            Close_ReviewWindow, Open_RankWindow, Close_RankWindow, Go_Rank, Go_Achivement,
            Go_Status, Close_Status, Open_Achivement, Close_Achivement, Show_LeaderBoard,
            Show_Achievements, Open_AdsWindow, Close_AdsWindow, Go_Store, ShowAd,
            CheckDailyBonusTime, CheckDailyBonusLeaveTime, Close_DailyRewardWindow, OK_Internet);
}

}  // namespace lobby
