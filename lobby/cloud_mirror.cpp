/*
 * Builds the list of saved keys that a cloud backup covers, each with its cloud name, type and
 * allowed values. The constructor of `MirrorList` runs the groups in turn; each sets `group_`,
 * which `add` stamps on every entry. `add` returns the new entry, so that the caller can attach a
 * range, choices, an item or package details. Most limits come from the game's tables, so a backup
 * is judged by the tables in use when it is read.
 */
#include "lobby/cloud_mirror.h"

#include "core/game_mode.h"
#include "core/items.h"
#include "core/keys.h"
#include "core/parser.h"
#include "lobby/title_daily_rewards.h"

namespace lobby {

namespace keys = core::keys;
namespace cloud_keys = core::cloud_keys;
using platform::DateTime;
using platform::Key;

namespace {

// As a highest value it leaves only the lower bound in force.
constexpr int any_count = std::numeric_limits<int>::max();

/// Lists the keys, a group at a time.
class MirrorList {
public:
    explicit MirrorList(const core::Parser& tables) : tables_(tables) {
        add_flags();
        add_supplies();
        add_characters();
        add_weapons();
        add_pets();
        add_stages();
    }

    // Moves the entries out, so it is meant to be called once.
    std::vector<MirroredKey> take() { return std::move(keys_); }

private:
    void add_flags() {
        group_ = MirrorGroup::Flags;
        add_all({keys::Get_NewCard, keys::Get_NewWeapon, keys::Get_NewPet, keys::GoFacebook,
                 keys::FacebookPL, keys::GoReview, keys::ReviewPL, keys::Tower_Achivemenet_On,
                 keys::DailyDungeon_Easy_Achivemenet_On, keys::DailyDungeon_Normal_Achivemenet_On,
                 keys::DailyDungeon_Hard_Achivemenet_On});
        add(keys::DailyDungeon_Mode, 0, core::daily_difficulty_count - 1);
        add(keys::GetOrder);
        // Stored backups have one cloud key for these three. It ends up holding the game mode.
        for (const auto& key : {keys::SceneName, keys::Show_Window, keys::GameMode}) {
            // `GameMode` must stay last. `back_up` pushes in list order, so its value overwrites
            // the other two under the shared cloud name, and reading then gives that one value to
            // all three keys.
            add(key).cloud_name = keys::SceneName.name();
        }
        using enum core::GameMode;
        // `back()` is the `GameMode` entry that the loop has just added. The other two are given
        // no choices here.
        keys_.back().choices = {mode_name(Story), mode_name(DailyDungeon), mode_name(Tower)};
        add_package(cloud_keys::CheckCloud_DailyRewardPackage,
                    {keys::GetDay_DailyRewardPackage, cloud_keys::GetDay_Package},
                    {keys::BuyingDay_DailyRewardPackage, cloud_keys::BuyingDay_Package});
        add_package(cloud_keys::CheckCloud_DailyRewardPackage2,
                    {keys::GetDay_DailyRewardPackage2, cloud_keys::GetDay_Package2},
                    {keys::BuyingDay_DailyRewardPackage2, cloud_keys::BuyingDay_Package2});
    }

    void add_supplies() {
        group_ = MirrorGroup::Supplies;
        add_all({keys::AutoAttackItem, keys::AutoPotionItem, keys::Can_EveryDayRewardGet});
        for (int row = 0; row < core::daily_dungeon_count; ++row) {
            add(keys::daily_dungeon_cleared(row));
        }
        add_all({keys::StoryStamina, keys::DailyDungeonStamina, keys::TowerStamina, keys::Stamina,
                 keys::StageClearTrophy, keys::Prism, keys::Gold, keys::Iron, keys::Potion,
                 keys::Character_Page, keys::RewardDay, keys::TotalDPS_BestRecord,
                 keys::PC_DPS_BestRecord, keys::Card_DPS_BestRecord,
                 keys::WeaponEnchantSum_BestRecord, keys::CharacterWakeUPSum_BestRecord,
                 keys::PetEvolutionSum_BestRecord, keys::TimingCountPet_BestRecord});
        // A save lacks these three until a time server has answered.
        add(keys::GetDayCount, 0, Title_DailyRewards::login_days + 1).optional = true;
        // An absent optional key does not make the backup `Missing`; `restore` erases it from the
        // save instead.
        add(keys::DailyRewardCheckTime_Title).optional = true;
        add(keys::AutoRewardsTime_Title).optional = true;
        add_all({keys::DailyBonusTime, keys::StartDailyDungeonStamina, keys::StartStoryStamina,
                 keys::StartTowerStamina, keys::StartStamina});
    }

    void add_characters() {
        group_ = MirrorGroup::Characters;
        // `core::none` is allowed beside the characters' own names, so a deck position may go
        // unfilled.
        std::vector<std::string> choices{core::none};
        for (const core::Row& row : tables_.Character_Base_List) {
            // `id` refers to a string inside `choices` and holds only until the next
            // `emplace_back`, which may move the strings. Nothing else is appended while a row is
            // handled.
            const std::string& id = choices.emplace_back(row.text("CharacterID"));
            add(keys::get_order(id)).item = id;
            add(keys::owned(id), 0, any_count).item = id;
            // The two tables are bounded differently: 100 rows of level costs allow levels 1 to
            // 99, while 10 rows of skill upgrades allow skill levels 1 to 10.
            add(keys::level(id), 1, tables_.LevelUPCost_Character_List.size() - 1).item = id;
            add_upgrade_step(id);
            add(keys::skill_level(id), 1, tables_.SkillUP_List.size()).item = id;
            add_index(id, row);
        }
        for (int position = 0; position < core::deck_size; ++position) {
            // This has to follow the loop over the characters, since each position gets a copy of
            // the finished list.
            add(keys::deck(position)).choices = choices;
        }
    }

    void add_weapons() {
        group_ = MirrorGroup::Weapons;
        std::vector<std::string> choices;
        for (const core::Row& row : tables_.Weapon_Base_List) {
            const std::string& id = choices.emplace_back(row.text("WeaponID"));
            add(keys::owned(id), 0, any_count).item = id;
            add(keys::durability(id)).item = id;
            add(keys::level(id), 1, tables_.Weapon_Table_Base.size() - 1).item = id;
            add_upgrade_step(id);
            add_index(id, row);
        }
        // Unlike the deck and the pet, this has no `core::none` among its choices, so a backup
        // that names no known weapon is `Unusable`.
        add(keys::Weapon_Equip).choices = choices;
    }

    void add_pets() {
        group_ = MirrorGroup::Pets;
        std::vector<std::string> choices{core::none};
        for (const core::Row& row : tables_.Pet_Base) {
            const std::string& id = choices.emplace_back(row.text("PetID"));
            add_upgrade_step(id);
            add_index(id, row);
            add(keys::owned(id), 0, any_count).item = id;
        }
        // Having no pet equipped is allowed, through the `core::none` that opens the list.
        add(keys::Pet_Equip).choices = choices;
    }

    void add_stages() {
        group_ = MirrorGroup::Stages;
        // The chosen stage and floor may lie one step outside their tables.
        add(keys::Current_Normal_Map_Index, -1, core::story_stage_count);
        // Stages count from 0, so -1 means that none is cleared. Tower floors count from 1, and
        // there 0 means the same: with 50 floors, the cleared floor runs from 0 to 50 and the
        // chosen one from 1 to 51.
        add(keys::Clear_Normal_Map_Index, -1, core::story_stage_count - 1);
        add(keys::Current_Tower_Map_Index, 1, core::tower_floor_count + 1);
        add(keys::Clear_Tower_Map_Index, 0, core::tower_floor_count);
        add(keys::Current_DailyDungeon_Map_Index, 0, core::daily_dungeon_count - 1);
    }

    // The cloud name starts out equal to the saved name, and `T{}` only records the type. Use the
    // returned reference before the next `add`, which may reallocate `keys_` and leave it
    // dangling.
    template <class T>
    MirroredKey& add(const Key<T>& key) {
        const std::string name{key.name()};
        return keys_.emplace_back(MirroredKey{name, name, group_, T{}});
    }

    // Both bounds are inclusive, as `checked_value` tests them.
    MirroredKey& add(const Key<int>& key, int lowest, int highest) {
        MirroredKey& added = add(key);
        added.lowest = lowest;
        added.highest = highest;
        return added;
    }

    // One call deduces a single `T`, so keys of different types, such as counts and dates, need
    // separate calls.
    template <class T>
    void add_all(std::initializer_list<Key<T>> all) {
        for (const Key<T>& key : all) {
            add(key);
        }
    }

    void add_upgrade_step(const std::string& id) {
        // Steps count from 0, so a table of 11 rows allows 0 to 10.
        add(keys::smelting(id), 0, tables_.Smelting_List.size() - 1).item = id;
    }

    void add_index(const std::string& id, const core::Row& row) {
        // The range is a single number, so the backup must agree with the table's present order: a
        // stored 7 for an item now in row 8 makes it `Unusable`. The presence of this key in the
        // cloud is also what `is_newer_than_backup` tests, so every item needs one.
        add(keys::index(id), row.index(), row.index()).item = id;
    }

    /// A saved date and its cloud name.
    using PackageDate = std::pair<Key<DateTime>, std::string_view>;

    // Adds both dates of a package under the cloud flag that switches it.
    void add_package(std::string_view flag, const PackageDate& last_paid,
                     const PackageDate& start) {
        for (const auto& [key, cloud_name] : {last_paid, start}) {
            MirroredKey& added = add(key);
            added.cloud_name = cloud_name;
            added.package_flag = flag;
            // Both entries carry the start date's names, even the one for the last payment,
            // because the start alone decides whether the pair is copied or read. Otherwise a
            // package that began after the backup would count as `Missing`.
            added.package_start = start.first.name();
            added.package_cloud_start = start.second;
        }
    }

    // Only referred to, so the tables must outlive the list.
    const core::Parser& tables_;
    MirrorGroup group_ = MirrorGroup::Flags;
    std::vector<MirroredKey> keys_;
};

}  // namespace

std::vector<MirroredKey> mirrored_keys(const core::Parser& tables) {
    // The temporary list lives until the end of this statement, by which time its entries have
    // been moved into the result.
    return MirrorList{tables}.take();
}

}  // namespace lobby
