/*
 * Reads the data tables as the object is created, keeps that object across scenes, and finds rows
 * by numbers held in the save.
 */
#include "core/parser.h"

#include "core/csv_reader.h"
#include "core/keys.h"
#include "platform/scene/registry.h"

namespace core {

void Parser::describe(Description<Parser>) {}

void Parser::on_create() {
    object().keep_across_scenes();
    // A table left out of this list would keep its name but never get its rows, so a new member
    // has to be added here too.
    for (Table* table : {&Character_Base_List, &Skill_List, &Map_List, &Map_Daily_List,
                         &Map_Tower_List, &Weapon_Base_List, &Weapon_Table_Base, &Smelting_List,
                         &Pet_Base, &Pet_Table, &Conversation_List, &Monster_Status_List,
                         &Monster_Status_Tower_List, &Monster_Status_Daily_List, &Daily_Reward_List,
                         &LevelUPCost_Character_List, &SkillUP_List}) {
        *table = CSVReader::Read(engine().resources(), table->name());
    }
}

const Row& Parser::row_of(const Table& table, std::string_view id) const {
    return table[save().get(keys::index(id))];
}

const Row& Parser::smelting(std::string_view id) const {
    // The saved step is itself the row number, and cards, weapons and pets share this one table.
    return Smelting_List[save().get(keys::smelting(id))];
}

}  // namespace core
