#pragma once

// Every key of the save, spelled once and typed. Stored names keep their established spelling.

#include <string>
#include <string_view>

#include "platform/storage/date_time.h"
#include "platform/storage/key.h"
#include "platform/storage/save_store.h"

namespace core::keys {

using platform::DateTime;
using platform::Key;

// Currencies.

inline constexpr Key<int> Gold{"Gold"};
inline constexpr Key<int> Iron{"Iron"};
inline constexpr Key<int> Prism{"Prism"};
inline constexpr Key<int> Potion{"Potion"};
/// The offer wall's balance when it was last credited.
inline constexpr Key<int> Prism_Tapjoy{"Prism_Tapjoy"};
/// Stage clears counted toward the trophy box.
inline constexpr Key<int> StageClearTrophy{"StageClearTrophy"};

// Progress.

/// Absent until the player first reaches the lobby.
inline constexpr Key<bool> Check_Start{"Check_Start"};
/// Absent until the start button is first pressed.
inline constexpr Key<bool> Add_IniData_05301{"Add_IniData_05301"};
/// "Story", "DailyDungeon" or "Tower".
inline constexpr Key<std::string> GameMode{"GameMode"};
/// Story stages count from 0; none cleared is -1.
inline constexpr Key<int> Current_Normal_Map_Index{"Current_Normal_Map_Index"};
inline constexpr Key<int> Clear_Normal_Map_Index{"Clear_Normal_Map_Index"};
/// Floors count from 1; none cleared is 0.
inline constexpr Key<int> Current_Tower_Map_Index{"Current_Tower_Map_Index"};
inline constexpr Key<int> Clear_Tower_Map_Index{"Clear_Tower_Map_Index"};
/// Weekday x 3 + difficulty.
inline constexpr Key<int> Current_DailyDungeon_Map_Index{"Current_DailyDungeon_Map_Index"};
/// 0 is easy, 1 normal and 2 hard.
inline constexpr Key<int> DailyDungeon_Mode{"DailyDungeon_Mode"};
/// 0 is Monday.
inline constexpr Key<int> dayofweek{"dayofweek"};
/// Set when the feat is done.
inline constexpr Key<bool> Tower_Achivemenet_On{"Tower_Achivemenet_On"};
inline constexpr Key<bool> DailyDungeon_Easy_Achivemenet_On{"DailyDungeon_Easy_Achivemenet_On"};
inline constexpr Key<bool> DailyDungeon_Normal_Achivemenet_On{"DailyDungeon_Normal_Achivemenet_On"};
inline constexpr Key<bool> DailyDungeon_Hard_Achivemenet_On{"DailyDungeon_Hard_Achivemenet_On"};
inline constexpr Key<bool> Achivement_Box1{"Achivement_Box1"};
inline constexpr Key<bool> Achivement_Box11{"Achivement_Box11"};

// Records.

inline constexpr Key<int> TotalDPS_BestRecord{"TotalDPS_BestRecord"};
inline constexpr Key<int> PC_DPS_BestRecord{"PC_DPS_BestRecord"};
inline constexpr Key<int> Card_DPS_BestRecord{"Card_DPS_BestRecord"};
inline constexpr Key<int> WeaponEnchantSum_BestRecord{"WeaponEnchantSum_BestRecord"};
inline constexpr Key<int> CharacterWakeUPSum_BestRecord{"CharacterWakeUPSum_BestRecord"};
inline constexpr Key<int> PetEvolutionSum_BestRecord{"PetEvolutionSum_BestRecord"};
inline constexpr Key<int> TimingCountPet_BestRecord{"TimingCountPet_BestRecord"};

// Stamina pools and their clocks. The one without a prefix is the field's.

inline constexpr Key<int> StoryStamina{"StoryStamina"};
inline constexpr Key<int> DailyDungeonStamina{"DailyDungeonStamina"};
inline constexpr Key<int> TowerStamina{"TowerStamina"};
inline constexpr Key<int> Stamina{"Stamina"};
inline constexpr Key<DateTime> StartStoryStamina{"StartStoryStamina"};
inline constexpr Key<DateTime> StartDailyDungeonStamina{"StartDailyDungeonStamina"};
inline constexpr Key<DateTime> StartTowerStamina{"StartTowerStamina"};
inline constexpr Key<DateTime> StartStamina{"StartStamina"};

// Equipment and collections.

inline constexpr Key<std::string> Weapon_Equip{"Weapon_Equip"};
inline constexpr Key<std::string> Pet_Equip{"Pet_Equip"};
inline constexpr Key<bool> AutoAttackItem{"AutoAttackItem"};
inline constexpr Key<bool> AutoPotionItem{"AutoPotionItem"};
inline constexpr Key<bool> Get_NewCard{"Get_NewCard"};
inline constexpr Key<bool> Get_NewWeapon{"Get_NewWeapon"};
inline constexpr Key<bool> Get_NewPet{"Get_NewPet"};
inline constexpr Key<int> NewWeaponIndex{"NewWeaponIndex"};
inline constexpr Key<int> NewPetIndex{"NewPetIndex"};
inline constexpr Key<int> Character_Page{"Character_Page"};
/// How many different cards have been gained.
inline constexpr Key<int> GetOrder{"GetOrder"};
/// The item on a collection's large card.
inline constexpr Key<std::string> SelectWeapon{"SelectWeapon"};
inline constexpr Key<std::string> SelectPet{"SelectPet"};
/// The item whose tile is highlighted.
inline constexpr Key<std::string> SelectedWeapon{"SelectedWeapon"};
inline constexpr Key<std::string> SelectedPet{"SelectedPet"};

// Daily rewards.

/// The login day that can be claimed next; 8 when all are claimed.
inline constexpr Key<int> GetDayCount{"GetDayCount"};
inline constexpr Key<DateTime> DailyRewardCheckTime_Title{"DailyRewardCheckTime_Title"};
inline constexpr Key<DateTime> AutoRewardsTime_Title{"AutoRewardsTime_Title"};
inline constexpr Key<DateTime> Event_WindowTime{"Event_WindowTime"};
inline constexpr Key<DateTime> DailyBonusTime{"DailyBonusTime"};
inline constexpr Key<DateTime> GetDay_DailyRewardPackage{"GetDay_DailyRewardPackage"};
inline constexpr Key<DateTime> GetDay_DailyRewardPackage2{"GetDay_DailyRewardPackage2"};
inline constexpr Key<DateTime> BuyingDay_DailyRewardPackage{"BuyingDay_DailyRewardPackage"};
inline constexpr Key<DateTime> BuyingDay_DailyRewardPackage2{"BuyingDay_DailyRewardPackage2"};
inline constexpr Key<bool> Can_EveryDayRewardGet{"Can_EveryDayRewardGet"};
inline constexpr Key<int> DailyBonusCount{"DailyBonusCount"};
/// The day of the month of the last refresh.
inline constexpr Key<int> RewardDay{"RewardDay"};
inline constexpr Key<int> DailyShop{"DailyShop"};

// The interface.

/// The tag of the bottom bar's highlighted tab.
inline constexpr Key<std::string> SceneName{"SceneName"};
/// The window that the lobby opens on arrival.
inline constexpr Key<std::string> Show_Window{"Show_Window"};
inline constexpr Key<bool> On_Sound{"On_Sound"};
/// Absent until the player picks one.
inline constexpr Key<std::string> Language{"Language"};
/// The invitation is finished for good.
inline constexpr Key<bool> GoFacebook{"GoFacebook"};
inline constexpr Key<bool> GoReview{"GoReview"};
/// The invitation was shown at the last chance.
inline constexpr Key<bool> FacebookPL{"FacebookPL"};
inline constexpr Key<bool> ReviewPL{"ReviewPL"};

// Keys of one card, weapon, pet, skill or achievement.

/// Its row in its table.
constexpr Key<int> index(std::string_view id) {
    return Key<int>{id, "_Index"};
}

/// A card's copies, whether a weapon is owned, or a pet's affinity.
constexpr Key<int> owned(std::string_view id) {
    return Key<int>{id, "_Own"};
}

constexpr Key<int> level(std::string_view id) {
    return Key<int>{id, "_Lv"};
}

/// The upgrade step, from 0.
constexpr Key<int> smelting(std::string_view id) {
    return Key<int>{id, "_Smelting"};
}

constexpr Key<int> skill_level(std::string_view id) {
    return Key<int>{id, "_SkillLv"};
}

/// A card's place in the order of gaining; 0 when never gained.
constexpr Key<int> get_order(std::string_view id) {
    return Key<int>{id, "_GetOrder"};
}

/// A weapon's uses in a battle.
constexpr Key<int> durability(std::string_view id) {
    return Key<int>{id, "_Current_Durabilrity"};
}

constexpr Key<int> achievement_grade(std::string_view id) {
    return Key<int>{id, "_Grade"};
}

/// The total of a currency that a reward names, such as "Gold".
constexpr Key<int> currency(std::string_view name) {
    return Key<int>{name};
}

/// What the field's flights have yet to bring of a currency; absent when none is in the air.
constexpr Key<int> in_the_air(std::string_view name) {
    return Key<int>{name, "_InTheAir"};
}

// Numbered keys.

/// The card at deck position 0 to 3, or "None".
inline Key<std::string> deck(int position) {
    return Key<std::string>{"Dec_Characeter_", position};
}

inline Key<bool> daily_dungeon_cleared(int row) {
    return Key<bool>{"Clear_DailyDungeon_", row};
}

/// The character row of the daily shop's offer 0 to 2.
inline Key<int> daily_shop_offer(int offer) {
    return Key<int>{"DailyShop_", offer};
}

}  // namespace core::keys

/// Keys that only the cloud store has. All others there bear their saved names.
namespace core::cloud_keys {

inline constexpr std::string_view CheckCloud_DailyRewardPackage = "CheckCloud_DailyRewardPackage";
inline constexpr std::string_view CheckCloud_DailyRewardPackage2 = "CheckCloud_DailyRewardPackage2";
inline constexpr std::string_view GetDay_Package = "GetDay_Package";
inline constexpr std::string_view GetDay_Package2 = "GetDay_Package2";
inline constexpr std::string_view BuyingDay_Package = "BuyingDay_Package";
inline constexpr std::string_view BuyingDay_Package2 = "BuyingDay_Package2";
inline constexpr std::string_view Test_Cloud_1 = "Test_Cloud_1";

}  // namespace core::cloud_keys
