/*
 * Fills the save with defaults for a new game, a returning player or the developer's set-up.
 * Initialization and TEST overwrite the fixed keys and then every card, weapon, pet and stage
 * entry, while Continue adds only the table rows that the save does not know yet. These paths
 * share the private write methods and differ in the values they pass, so a key added to one of
 * those methods reaches all of its callers. The table rows come from Parser, which on_create has
 * to find first.
 */
#include "core/user_data.h"

#include "core/game_mode.h"
#include "core/items.h"
#include "core/parser.h"
#include "core/stamina.h"
#include "core/wallet.h"
#include "platform/scene/describe.h"
#include "platform/services/clock.h"

namespace core {
namespace {

// A real date, so that the two daily package keys hold a day even before the first claim.
constexpr platform::DateTime never_claimed{2002, 7, 15};
constexpr int starting_weapon_count = 5;

}  // namespace

/// What differs between a new game's fixed keys and the developer's.
struct UserData::Supplies {
    int trophies = 0;
    int prism = 0;
    int gold = 0;
    int iron = 0;
    int potions = 0;
    bool automatic_items = false;
    bool dungeons_cleared = false;
};

// The defaults describe a character that is not owned: no place in the order, no copies, level 1.
// Callers name only what differs.
struct UserData::CardState {
    int order = 0;
    int copies = 0;
    int level = 1;
    int step = 0;
};

void UserData::describe(Description<UserData> type) {
    DECLARE(type, Parser, Title);
    DECLARE(type, Initialization, Continue, TEST, Around_Default, Setting_ini, AddCharacterList_Ini,
            AddWeaponList_Ini, AddPetList_Ini, AddStageList_Ini, AddSkillList,
            AddCharacterList_ReLogin, AddWeaponList_ReLogin, AddPetList_ReLogin, Setting_Test,
            AddCharacterList_Testing, AddWeaponList_Testing, AddPetList_Testing, AddStageList_Test);
}

void UserData::on_create() {
    Parser = find<core::Parser>("Parser");
}

// Unlike Continue and TEST, this sends nothing to Title, so moving on to the lobby is left to the
// caller.
void UserData::Initialization() {
    Around_Default();
    Setting_ini();
    AddCharacterList_Ini();
    AddWeaponList_Ini();
    AddPetList_Ini();
    AddStageList_Ini();
    AddSkillList();
}

void UserData::Continue() {
    // Supplies, stage progress, the deck and the equipped items are not touched here, because they
    // hold what the player has earned or chosen.
    AddCharacterList_ReLogin();
    AddWeaponList_ReLogin();
    AddPetList_ReLogin();
    AddSkillList();
    Title->send("Go_Lobby");
}

void UserData::TEST() {
    Around_Default();
    // The steps mirror those of Initialization with richer values, so a step added to one usually
    // belongs in the other too.
    Setting_Test();
    AddCharacterList_Testing();
    AddWeaponList_Testing();
    AddPetList_Testing();
    AddStageList_Test();
    AddSkillList();
    Title->send("Go_Lobby");
}

// Fixed keys.

void UserData::Around_Default() {
    for (const auto& flag :
         {keys::Get_NewCard, keys::Get_NewWeapon, keys::Get_NewPet, keys::GoFacebook,
          keys::FacebookPL, keys::GoReview, keys::ReviewPL, keys::Tower_Achivemenet_On,
          keys::DailyDungeon_Easy_Achivemenet_On, keys::DailyDungeon_Normal_Achivemenet_On,
          keys::DailyDungeon_Hard_Achivemenet_On}) {
        save().set(flag, false);
    }
    save().set(keys::DailyDungeon_Mode, 0);
    save().set(keys::GetOrder, 0);
    save().set(keys::SceneName, "STAGE");
    save().set(keys::Show_Window, none);
    set_game_mode(save(), GameMode::Story);
    save().set(keys::GetDay_DailyRewardPackage, never_claimed);
    save().set(keys::GetDay_DailyRewardPackage2, never_claimed);
}

void UserData::Setting_ini() {
    // Supplies that are not named stay at 0 or false, so a new game starts with 20 potions and no
    // money.
    write_supplies({.potions = 20});
}

void UserData::Setting_Test() {
    write_supplies({.trophies = 10,
                    .prism = 10'000,
                    .gold = 10'000'000,
                    .iron = 100'000,
                    .potions = 100,
                    .automatic_items = true,
                    .dungeons_cleared = true});
}

// Overwrites without looking at what is there. Run on a save in play, it would throw away the
// player's money, trophies and best records.
void UserData::write_supplies(const Supplies& supplies) {
    save().set(keys::AutoAttackItem, supplies.automatic_items);
    save().set(keys::AutoPotionItem, supplies.automatic_items);
    save().set(keys::Get_NewPet, false);
    save().set(keys::Can_EveryDayRewardGet, true);
    for (int row = 0; row < daily_dungeon_count; ++row) {
        save().set(keys::daily_dungeon_cleared(row), supplies.dungeons_cleared);
    }
    save().set(keys::StageClearTrophy, supplies.trophies);
    save().set(keys::Prism, supplies.prism);
    save().set(keys::Gold, supplies.gold);
    save().set(keys::Iron, supplies.iron);
    save().set(keys::Potion, supplies.potions);
    save().set(keys::Character_Page, 1);
    save().set(keys::RewardDay, 0);
    for (const auto& record :
         {keys::TotalDPS_BestRecord, keys::PC_DPS_BestRecord, keys::Card_DPS_BestRecord,
          keys::WeaponEnchantSum_BestRecord, keys::CharacterWakeUPSum_BestRecord,
          keys::PetEvolutionSum_BestRecord, keys::TimingCountPet_BestRecord}) {
        save().set(record, 0);
    }

    // The clock is read once, so the bonus time and all the stamina clocks start from the same
    // moment.
    const platform::DateTime now = engine().clock().now();
    save().set(keys::DailyBonusTime, now);
    for (const StaminaPool& pool : {story_stamina, tower_stamina, field_stamina}) {
        pool.fill(save());
        save().set(pool.clock, now);
    }
    daily_dungeon_stamina.fill(save());
    // This pool is stamped with the day alone, without the time of day, whereas the three pools
    // above keep the full moment.
    save().set(daily_dungeon_stamina.clock, now.date());
}

void UserData::AddStageList_Ini() {
    // Stages count from 0 and tower floors from 1, so "nothing cleared" is -1 for the story but 0
    // for the tower.
    write_progress(0, -1, 1, 0);
}

void UserData::AddStageList_Test() {
    // The last stage lies one below the count, while the last floor equals it: with 100 of each,
    // the calls pass 99 for the stage and 100 for the floor.
    constexpr int last_stage = story_stage_count - 1;
    write_progress(last_stage, last_stage, tower_floor_count, tower_floor_count);
}

void UserData::write_progress(int stage, int cleared_stage, int floor, int cleared_floor) {
    save().set(keys::Current_Normal_Map_Index, stage);
    save().set(keys::Clear_Normal_Map_Index, cleared_stage);
    save().set(keys::Current_Tower_Map_Index, floor);
    save().set(keys::Clear_Tower_Map_Index, cleared_floor);
    save().set(keys::Current_DailyDungeon_Map_Index, 0);
}

// Cards.

void UserData::AddCharacterList_Ini() {
    for (const Row& row : Parser->Character_Base_List) {
        write_character(row, {});
    }
    // The characters have just been set back to unowned, so a deck left from a former game would
    // point to cards the player no longer has.
    empty_deck();
}

void UserData::AddCharacterList_ReLogin() {
    for (const Row& row : Parser->Character_Base_List) {
        if (is_new(row, "CharacterID")) {
            // Only the level departs from the defaults, so a character that is new to the table
            // arrives unowned.
            write_character(row, {.level = row.number("StartLevel")});
        }
    }
}

void UserData::AddCharacterList_Testing() {
    for (const Row& row : Parser->Character_Base_List) {
        // The order is drawn from the GetOrder counter, which TEST has set back to 0 through
        // Around_Default before this loop runs.
        write_character(row, {.order = credit(save(), keys::GetOrder, 1), .copies = 1, .step = 1});
    }
    empty_deck();
}

void UserData::write_character(const Row& row, const CardState& state) {
    const std::string& id = row.text("CharacterID");
    save().set(keys::get_order(id), state.order);
    save().set(keys::owned(id), state.copies);
    save().set(keys::level(id), state.level);
    save().set(keys::smelting(id), state.step);
    save().set(keys::skill_level(id), 1);
    // Besides giving the row's place, this key marks the character as known to the save; is_new
    // looks for it.
    save().set(keys::index(id), row.index());
}

void UserData::empty_deck() {
    for (int position = 0; position < deck_size; ++position) {
        save().set(keys::deck(position), none);
    }
}

// Weapons.

void UserData::AddWeaponList_Ini() {
    for (const Row& row : Parser->Weapon_Base_List) {
        // Row indices start at 0, so the rows 0 to 4 are owned and row 5 is the first that is not.
        write_weapon(row, row.index() < starting_weapon_count);
    }
    save().set(keys::Weapon_Equip, "Weapon_4");
}

void UserData::AddWeaponList_ReLogin() {
    for (const Row& row : Parser->Weapon_Base_List) {
        if (is_new(row, "WeaponID")) {
            write_weapon(row, false);
        }
    }
}

void UserData::AddWeaponList_Testing() {
    for (const Row& row : Parser->Weapon_Base_List) {
        write_weapon(row, true);
    }
    save().set(keys::Weapon_Equip, "Weapon_5");
}

void UserData::write_weapon(const Row& row, bool owned) {
    const std::string& id = row.text("WeaponID");
    // The cells are read before the first key is written, so a missing or mistyped one fails while
    // this weapon's entries are still unchanged.
    const int uses = row.number("DurabilityMax");
    const int level = row.number("StartLevel");
    save().set(keys::durability(id), uses);
    save().set(keys::level(id), level);
    save().set(keys::smelting(id), 0);
    save().set(keys::index(id), row.index());
    // Characters keep their number of copies under the same kind of key, so ownership is written
    // as the number 1 or 0 and not as a flag.
    save().set(keys::owned(id), owned ? 1 : 0);
}

// Pets and skills.

void UserData::AddPetList_Ini() {
    for (const Row& row : Parser->Pet_Base) {
        write_pet(row, false);
    }
    // No pet is owned at this point, so none may stay equipped from an earlier game.
    save().set(keys::Pet_Equip, none);
}

void UserData::AddPetList_ReLogin() {
    for (const Row& row : Parser->Pet_Base) {
        if (is_new(row, "PetID")) {
            write_pet(row, false);
        }
    }
}

void UserData::AddPetList_Testing() {
    for (const Row& row : Parser->Pet_Base) {
        write_pet(row, true);
    }
    save().set(keys::Pet_Equip, "Pet_10");
}

void UserData::write_pet(const Row& row, bool owned) {
    const std::string& id = row.text("PetID");
    save().set(keys::smelting(id), 0);
    save().set(keys::index(id), row.index());
    save().set(keys::owned(id), owned ? 1 : 0);
}

// A skill has only its index written here, with no progress to protect. That is why Continue can
// run this for every row without asking is_new.
void UserData::AddSkillList() {
    for (const Row& row : Parser->Skill_List) {
        save().set(keys::index(row.text("SkillID")), row.index());
    }
}

// The test is for the presence of the key and not for its value, so the first row, whose index is
// 0, still counts as known once written. A write method that left out the index would make
// Continue reset its rows each time.
bool UserData::is_new(const Row& row, std::string_view id_column) const {
    return !save().has(keys::index(row.text(id_column)));
}

}  // namespace core
