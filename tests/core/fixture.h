/*
 * Builds a small, predictable game out of table files with easy numbers, the service objects a
 * scene must hold, and a new save. small_tables() returns file texts keyed by path, and SmallGame
 * hands them to its base before it writes the save. Expected figures in the tests are worked out
 * from these rows, so changing a cell changes them too.
 */
#pragma once

#include "core/keys.h"
#include "core/user_data.h"
#include "support/game.h"

namespace core {

/// Small tables with round numbers, in place of the shipped ones.
inline test::Files small_tables() {
    const std::string status =
        "BossHP,BossAP_Min,BossAP_Max,BossDP,BossCoolTime,TreshHP,TreshAP_Min,TreshAP_Max,TreshDP,"
        "TreshCoolTime,RequireAccuracy\n";
    std::string weapons =
        "WeaponID,AniSpeed,AttackSpeed_Factor,Accuracy,DurabilityMax,StartLevel\n";
    for (int row = 0; row < 6; ++row) {
        // The row number lands inside the values, so a result names its row: Weapon_4 has accuracy
        // 74 and durability 94.
        weapons += fmt::format("Weapon_{0},800,100,7{0},9{0},2\n", row);
    }
    // Its attack rounds down in single precision, a whole point below the exact 150.
    weapons += "Weapon_6,450,60,76,96,2\n";
    std::string pet_levels = "NeedAffinity,AttackPower\n";
    for (int row = 0; row < 40; ++row) {
        // Row 0 needs 0 and gives 30; row 39, for level 40, needs 390 and gives 420.
        pet_levels += fmt::format("{},{}\n", 10 * row, 30 + 10 * row);
    }
    // Smelting rows are steps counted from 0, in percent. The attack of Character_3 fits an int,
    // but its product with the cool time of 100 does not.
    return {
        {"tables/Character_Base.csv",
         "CharacterID,Grade,StartLevel,CoolTime,HP_Min,HP_Max,AttackPower_Min,AttackPower_Max,"
         "Heal_Min,Heal_Max,Accuracy_Min,Accuracy_Max,Gold_Min,Gold_Max,Luck\n"
         "Character_0,3,4,3,100,290,10,48,20,39,5,24,2,40,35\n"
         "Character_1,1,5,2,50,140,7,16,1,10,2,11,3,12,15\n"
         "Character_2,8,6,1,50,60,1,1,1,1,1,1,1,1,1\n"
         "Character_3,1,1,100,9,9,2000000000,2000000000,1,1,1,1,1,1,1\n"},
        {"tables/Weapon_Base.csv", weapons},
        {"tables/Weapon_Table.csv", "AttackPower\n10\n40\n"},
        {"tables/Smelting.csv",
         "CardStatus,WeaponAttackPower,AttackSpeed,PetStatus\n100,100,100,100\n120,110,125,110\n"
         "105,100,100,100\n"},
        {"tables/Pet_Base.csv",
         "PetID,Affinity_Start,Affinity_Factor,AttackFactor\nPet_0,0,100,120\nPet_1,7,150,100\n"},
        {"tables/Pet_Table.csv", pet_levels},
        {"tables/Skill.csv",
         "SkillID,Result,Result_Value_Start,Result_Value_End,Value_Condition_Value,"
         "Skill_Result_Time,Condition_Probability\n"
         "Skill_0,WeaponSpeed_Time_Result,100,200,300,1500,125\n"
         "Skill_1,Unheard_Of_Result,105,120,0,25,1000\n"},
        {"tables/Map.csv", "Skill,SkillValue\nNone,0\nHeal,5\n"},
        {"tables/Map_Tower.csv", "Skill,SkillValue\nBigDamage,250\n"},
        {"tables/Map_Daily.csv", "Skill,SkillValue\nNoCardDamage,1\n"},
        {"tables/Monster_Status.csv",
         status + "100,2,3,4,5,6,7,8,9,10,11\n200,1,1,1,1,1,1,1,1,1,1"},
        {"tables/Monster_Status_Tower.csv", status + "300,1,1,1,1,1,1,1,1,1,1"},
        {"tables/Monster_Status_Daily.csv", status + "400,1,1,1,1,1,1,1,1,1,1"},
    };
}

/// What a scene needs to start the services and write a save.
inline constexpr char service_objects[] = R"(
    <GlobalManager name="GlobalManager"/>
    <GlobalFunctionZorv name="GlobalFunctionZorv"/>
    <UserData name="UserData" Title="@."/>)";

/// A new game on the small tables, in a scene that also holds `objects`.
struct SmallGame : test::Game {
    explicit SmallGame(const std::string& objects = "")
        : Game(service_objects + objects, {}, small_tables()) {
        // Must follow the base constructor, which makes the scene that UserData is found in. It
        // leaves cards at level 1 and Weapon_4 equipped, and the tests count on both.
        find<UserData>().Initialization();
    }
};

}  // namespace core
