#pragma once

#include "core/table.h"
#include "core/vocabulary.h"

namespace core {

/// Holds the data tables, on the persistent object "Parser". They are read once and never change.
class Parser : public Behaviour {
public:
    static void describe(Description<Parser> type);

    Table Character_Base_List{"Character_Base"};
    Table Skill_List{"Skill"};
    Table Map_List{"Map"};
    Table Map_Daily_List{"Map_Daily"};
    Table Map_Tower_List{"Map_Tower"};
    Table Weapon_Base_List{"Weapon_Base"};
    Table Weapon_Table_Base{"Weapon_Table"};
    Table Smelting_List{"Smelting"};
    Table Pet_Base{"Pet_Base"};
    Table Pet_Table{"Pet_Table"};
    Table Conversation_List{"Conversation"};
    Table Monster_Status_List{"Monster_Status"};
    Table Monster_Status_Tower_List{"Monster_Status_Tower"};
    Table Monster_Status_Daily_List{"Monster_Status_Daily"};
    Table Daily_Reward_List{"Daily_Reward"};
    Table LevelUPCost_Character_List{"LevelUPCost_Character"};
    Table SkillUP_List{"SkillUP"};

    // The row of an identifier, found through its saved index.
    const Row& character(std::string_view id) const { return row_of(Character_Base_List, id); }
    const Row& weapon(std::string_view id) const { return row_of(Weapon_Base_List, id); }
    const Row& pet(std::string_view id) const { return row_of(Pet_Base, id); }
    const Row& skill(std::string_view id) const { return row_of(Skill_List, id); }

    /// The row of the upgrade step that a card, weapon or pet has reached.
    const Row& smelting(std::string_view id) const;

private:
    void on_create() override;

    const Row& row_of(const Table& table, std::string_view id) const;
};

}  // namespace core
