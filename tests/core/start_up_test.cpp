/*
 * Checks what stands ready once the game has started: the services, and the save that UserData
 * writes for a new game, a continued one or the developers' set-up. fixed_values() joins the
 * general entries into one line, and item_values() reads the numbers of one card, weapon or pet.
 * SmallGame has already written a new save when a case begins, so changes go on top of it. Cases
 * on test::Game go through the boot scene themselves.
 */
#include "core/fixture.h"
#include "core/parser.h"
#include "core/status_manager.h"
#include "platform/resources/resources.h"

namespace core {
namespace {

/// Every saved value but those of single items and dungeons, as "name=value" in order of name.
std::string fixed_values(const test::Game& game, bool with_zeros) {
    std::string all;
    for (const std::string& name : game.engine().save().names()) {
        const std::string value = std::visit(
            [](const auto& held) {
                // Dates offer iso(). Thirteen characters keep the day and hour, as in
                // 2027-01-04T12, so minutes that pass during a run do not matter.
                if constexpr (requires { held.iso(); }) {
                    return held.iso().substr(0, 13);
                } else {
                    return fmt::format("{}", held);
                }
            },
            *game.save(name));
        // A digit before the last character marks an item's entry, such as Character_1_Lv, while
        // Dec_Characeter_0 ends in its digit and is kept. Dungeons below 10 end in theirs too,
        // hence the prefix. With no digit the search gives npos, which is never less.
        const bool numbered = name.find_first_of("0123456789") < name.size() - 1 ||
                              name.starts_with("Clear_DailyDungeon_");
        if (!numbered && (value == "0" || value == "false") == with_zeros) {
            all += with_zeros ? name + " " : name + "=" + value + " ";
        }
    }
    return all;
}

std::vector<int> item_values(const test::Game& game, const std::string& id,
                             std::initializer_list<const char*> suffixes) {
    std::vector<int> values;
    for (const char* suffix : suffixes) {
        values.push_back(game.saved(platform::Key<int>{id, suffix}));
    }
    return values;
}

// The order of suffixes is the order of the numbers in the vectors compared with them.
const auto card = {"_GetOrder", "_Own", "_Lv", "_Smelting", "_SkillLv", "_Index"};
const auto weapon = {"_Current_Durabilrity", "_Lv", "_Smelting", "_Index", "_Own"};
const auto pet = {"_Smelting", "_Index", "_Own"};

TEST(StartUp, TheBootSceneShowsTheTitleLoading) {
    test::Game game;
    std::vector<float> shown_values;
    // The limit of ten frames makes a boot that never leaves its scene fail below instead of
    // looping forever.
    for (int frame = 0; frame < 10 && game.scene() == "Boot"; ++frame, game.frame()) {
        if (game.get("FirstScene.Bar_Ob").flag()) {
            shown_values.push_back(game.get("FirstScene.Bar").number());
        }
    }
    EXPECT_EQ(game.scene(), "Title");
    // Each also holds for an empty list, so the bar must be required to have appeared at all.
    EXPECT_THAT(shown_values,
                testing::AllOf(testing::Not(testing::IsEmpty()),
                               testing::Each(testing::AllOf(testing::Ge(0), testing::Lt(1)))));
}

TEST(StartUp, MakesEachServiceOnceAndKeepsIt) {
    test::Game game;
    game.boot();
    EXPECT_EQ(game.find<StatusManager>().WeaponAttack_Base, 0) << "a first run builds no figures";
    // Entering the title a second time must not leave second copies of the services among the
    // roots.
    game.load("Title");
    game.wait(0.1);
    for (const char* name :
         {"Parser", "StatusManager", "RewardFX", "Reward_Text", "VFX", "GlobalFunctionZorv"}) {
        EXPECT_EQ(std::ranges::count(game.engine().roots(), name, &Object::name), 1) << name;
        EXPECT_TRUE(game.object(name).is_persistent()) << name;
    }
}

TEST(StartUp, EffectsMadeOutsideTheTitleEndWithTheirScene) {
    SmallGame game;
    EXPECT_FALSE(game.object("VFX").is_persistent());
    EXPECT_TRUE(game.object("Parser").is_persistent());
}

TEST(StartUp, AMapIndexThatNamesNoRowLeavesOnlyTheEnemyUnbuilt) {
    test::Game game;
    game.boot();
    // With this flag saved, the boot after the restart builds the figures, which a first run does
    // not. Index 60 is one past the 59 that the developers' set-up uses.
    game.set(keys::Check_Start, true);
    game.set(keys::Current_Normal_Map_Index, 60);
    game.restart();
    game.boot();
    // 256 is the player's HP with an empty deck, so the player's figures were built even though
    // the enemy's were not.
    EXPECT_EQ(game.find<StatusManager>().MaxHP_Final, 256);
    EXPECT_GT(game.find<StatusManager>().WeaponAttackPower_Final, 0);
    EXPECT_EQ(game.find<StatusManager>().Enemy_Boss_HP, 0);
}

TEST(StartUp, AMissingTableEndsTheLoadingThereAndIsNamed) {
    SmallGame game;
    // One of the small tables, so the shipped file stays.
    std::filesystem::remove(game.engine().resources().require("tables/Pet_Base.csv").path);
    // The game has read its tables by now, so a new Parser has to meet the gap. Smelting, read
    // before it, keeps its 3 rows; Pet_Base and the later Pet_Table stay empty and throw on any
    // row.
    const Parser& tables = game.engine().load_template("Prefabs/Parser").copy().get<Parser>();

    EXPECT_THAT(game.failures(), testing::ElementsAre(testing::HasSubstr("Pet_Base.csv")));
    EXPECT_TRUE(tables.object().is_persistent());
    EXPECT_EQ(tables.Smelting_List.size(), 3);
    EXPECT_THROW(tables.Pet_Base[0], platform::Failure);
    EXPECT_THROW(tables.Pet_Table[0], platform::Failure);
}

TEST(UserData, WritesANewGameOverAnOldOne) {
    SmallGame game;
    // Fills the save with other values first, so that leftovers would show in the lines below.
    // On_Sound is set before the reset and must still be true after it.
    game.call("UserData.TEST");
    game.set(keys::On_Sound, true);
    game.call("UserData.Initialization");

    EXPECT_EQ(fixed_values(game, false),
              "Can_EveryDayRewardGet=true Character_Page=1 Clear_Normal_Map_Index=-1 "
              "Current_Tower_Map_Index=1 DailyBonusTime=2027-01-04T12 DailyDungeonStamina=1 "
              "Dec_Characeter_0=None Dec_Characeter_1=None Dec_Characeter_2=None "
              "Dec_Characeter_3=None GameMode=Story GetDay_DailyRewardPackage=2002-07-15T00 "
              "GetDay_DailyRewardPackage2=2002-07-15T00 On_Sound=true Pet_Equip=None Potion=20 "
              "SceneName=STAGE Show_Window=None Stamina=12 StartDailyDungeonStamina=2027-01-04T00 "
              "StartStamina=2027-01-04T12 StartStoryStamina=2027-01-04T12 "
              "StartTowerStamina=2027-01-04T12 StoryStamina=8 TowerStamina=3 "
              "Weapon_Equip=Weapon_4 ");
    EXPECT_EQ(fixed_values(game, true),
              "AutoAttackItem AutoPotionItem Card_DPS_BestRecord CharacterWakeUPSum_BestRecord "
              "Clear_Tower_Map_Index Current_DailyDungeon_Map_Index Current_Normal_Map_Index "
              "DailyDungeon_Easy_Achivemenet_On DailyDungeon_Hard_Achivemenet_On "
              "DailyDungeon_Mode DailyDungeon_Normal_Achivemenet_On FacebookPL GetOrder "
              "Get_NewCard Get_NewPet Get_NewWeapon GoFacebook GoReview Gold Iron "
              "PC_DPS_BestRecord PetEvolutionSum_BestRecord Prism ReviewPL RewardDay "
              "StageClearTrophy TimingCountPet_BestRecord TotalDPS_BestRecord "
              "Tower_Achivemenet_On WeaponEnchantSum_BestRecord ");
    // Dungeon entries end at 20: that one exists and is false, while 21 is absent.
    EXPECT_FALSE(game.saved(keys::daily_dungeon_cleared(20)));
    EXPECT_FALSE(game.save("Clear_DailyDungeon_21"));
    // A new game saves cards at level 1 even where StartLevel is 5, but weapons at their
    // StartLevel of 2.
    EXPECT_EQ(item_values(game, "Character_1", card), (std::vector{0, 0, 1, 0, 1, 1}));
    EXPECT_EQ(item_values(game, "Weapon_4", weapon), (std::vector{94, 2, 0, 4, 1}));
    EXPECT_EQ(item_values(game, "Weapon_5", weapon), (std::vector{95, 2, 0, 5, 0}));
    EXPECT_EQ(item_values(game, "Pet_1", pet), (std::vector{0, 1, 0}));
    EXPECT_EQ(game.saved(keys::index("Skill_1")), 1);
}

TEST(UserData, ContinueAddsOnlyTheRowsThatTheSaveLacks) {
    SmallGame game;
    for (const char* id : {"Character_1", "Weapon_2", "Pet_1"}) {
        game.set(keys::owned(id), 9);
        // The missing index is what marks a row as lacking. Its owned value of 9 must then give
        // way to the starting 0.
        game.engine().save().erase(keys::index(id).name());
    }
    game.set(keys::level("Character_0"), 9);
    game.set(keys::index("Character_0"), 3);
    // Skill indexes are rewritten from the table, so 7 becomes 1, whereas Character_0 keeps its
    // odd index of 3.
    game.set(keys::index("Skill_1"), 7);
    game.set(keys::deck(0), "Character_0");
    game.call("UserData.Continue");

    EXPECT_EQ(item_values(game, "Character_0", card), (std::vector{0, 0, 9, 0, 1, 3}));
    // Unlike in a new game, a card added here begins at its StartLevel, 5.
    EXPECT_EQ(item_values(game, "Character_1", card), (std::vector{0, 0, 5, 0, 1, 1}));
    EXPECT_EQ(item_values(game, "Weapon_2", weapon), (std::vector{92, 2, 0, 2, 0}));
    EXPECT_EQ(item_values(game, "Pet_1", pet), (std::vector{0, 1, 0}));
    EXPECT_EQ(game.saved(keys::owned("Weapon_1")), 1);
    EXPECT_EQ(game.saved(keys::index("Skill_1")), 1);
    EXPECT_EQ(game.saved(keys::deck(0)), "Character_0");
}

TEST(UserData, TheDevelopersSetUpOwnsEverything) {
    SmallGame game;
    game.call("UserData.TEST");
    // Each text is a run of neighbouring entries. A closing space ends the number, since
    // Prism=10000 would otherwise match 100000 too. Pet_10 is not in the small tables, so the
    // set-up does not take it from there.
    for (const char* value :
         {"AutoAttackItem=true AutoPotionItem=true", "Clear_Normal_Map_Index=59",
          "Clear_Tower_Map_Index=83 Current_Normal_Map_Index=59 Current_Tower_Map_Index=83",
          "GetOrder=4 Gold=10000000 Iron=100000 Pet_Equip=Pet_10 Potion=100 Prism=10000 ",
          "StageClearTrophy=10 ", "Weapon_Equip=Weapon_5"}) {
        EXPECT_THAT(fixed_values(game, false), testing::HasSubstr(value));
    }
    EXPECT_TRUE(game.saved(keys::daily_dungeon_cleared(20)));
    // Orders count from 1 and indexes from 0, so the third card has 3 and 2.
    EXPECT_EQ(item_values(game, "Character_2", card), (std::vector{3, 1, 1, 1, 1, 2}));
    EXPECT_EQ(item_values(game, "Weapon_5", weapon), (std::vector{95, 2, 0, 5, 1}));
    EXPECT_EQ(item_values(game, "Pet_1", pet), (std::vector{0, 1, 1}));
}

TEST(UserData, ContinueAndTheDevelopersSetUpLeadToTheLobby) {
    for (const char* entry : {"UserData.Continue", "UserData.TEST"}) {
        // An empty scene stands in for the lobby, so only reaching it is checked. Each entry gets
        // its own game because both write the save.
        test::Game game{playtest::Options{}, {{"scenes/Combat_Intro.xml", "<Scene/>"}}};
        game.boot();
        game.call(entry);
        game.wait_for_scene("Combat_Intro");
    }
}

}  // namespace
}  // namespace core
