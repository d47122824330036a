// Follows every reference that the shipped tables make, and names each one that is broken.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <sstream>

#include "core/cards.h"
#include "core/csv_reader.h"
#include "core/game_mode.h"
#include "core/items.h"
#include "platform/failure.h"
#include "platform/render/art.h"
#include "platform/resources/localisation.h"
#include "platform/resources/resources.h"
#include "platform/scene/blueprint.h"
#include "support/sandbox.h"

namespace {

using core::Row;
using core::Table;
using Identifiers = std::set<std::string>;

// Slots are numbered from 1, so the loops below read TreshMon1 to TreshMon7.
constexpr int monsters_before_boss = 7;
// In a story stage this slot's monster needs a model template, and in a daily stage it must not be
// tamable.
constexpr int model_slot = 4;
constexpr int card_count = core::collection_card_count;

/// What the battle raises a skill's trigger on; "None" is a passive skill.
const Identifiers triggers{"None",        "WeaponAttack", "PC_Critical", "TheHeroAttack",
                           "EnemyAttack", "PotionUse",    "Pet_Use",     "PC_Damaged_Dead"};

/// Where these objects write `field` for the first component of that type, or null.
const platform::Attribute* field_in(const std::vector<platform::ObjectPlan>& objects,
                                    std::string_view type, std::string_view field) {
    // The search goes depth first: an object's own components, then its children, then its next
    // sibling. The result points into `objects`, so it must not outlive them.
    for (const platform::ObjectPlan& object : objects) {
        for (const platform::ComponentPlan& component : object.components) {
            for (const platform::Attribute& attribute : component.fields) {
                if (component.type == type && attribute.name == field) {
                    return &attribute;
                }
            }
        }
        if (const platform::Attribute* found = field_in(object.children, type, field)) {
            return found;
        }
    }
    return nullptr;
}

// GoogleTest builds a fresh fixture for each test, so the tables are read anew and no test sees
// what another did to the engine.
class Content : public testing::Test {
protected:
    Table read(std::string_view name) { return core::CSVReader::Read(engine.resources(), name); }

    // Collects a column that must be unique. A duplicate is reported but does not stop the
    // collection, so the caller still gets a usable set.
    static Identifiers identifiers(const Table& table, std::string_view column) {
        Identifiers found;
        for (const Row& row : table) {
            EXPECT_TRUE(found.insert(row.text(column)).second) << row.text(column) << " is twice";
        }
        return found;
    }

    /// Checks each row; whatever is broken is reported with the row's address.
    template <class Check>
    void for_each_row(const Table& table, Check check) {
        for (const Row& row : table) {
            // The trace adds the table's address and the row's index to whatever expectation fails
            // inside `check`, so the checks themselves need not name the row.
            SCOPED_TRACE(fmt::format("{}, row {}", table.address(), row.index()));
            engine.guard(nullptr, table.name(), [&] { check(row); });
        }
    }

    void expect_picture(const std::string& path) {
        EXPECT_TRUE(engine.system<platform::Art>().pictures.find(path)) << "no picture " << path;
    }
    void expect_term(const std::string& term) {
        EXPECT_TRUE(engine.localisation().has(term)) << "no term " << term;
    }
    void expect_template(const std::string& path) {
        // An exception from the loader becomes an ordinary test failure here, so the remaining
        // checks of the same row still run.
        EXPECT_NO_THROW(engine.load_template(path)) << path;
    }
    static void expect_among(const Identifiers& known, const std::string& id) {
        EXPECT_TRUE(known.contains(id)) << "nothing is named " << id;
    }

    // Looks the row up by its identifier, and the reference stays valid as long as `characters`
    // does. An unknown identifier ends in `platform::fail`, so merely calling this proves that the
    // character exists.
    const Row& character(const std::string& id) const {
        for (const Row& row : characters) {
            if (row.text("CharacterID") == id) {
                return row;
            }
        }
        platform::fail("there is no character {}", id);
    }
    // The table holds the collectable cards first and the tamable monsters after them, so the
    // row's position decides. With `card_count` rows of cards, row `card_count` is the first
    // tamable one. An unknown identifier fails in `character`.
    bool is_tamable(const std::string& id) const { return character(id).index() >= card_count; }

    /// A field as the battle's scene writes it.
    std::string combat_field(std::string_view type, std::string_view field) {
        platform::BlueprintReader reader{engine.resources()};
        const auto objects = reader.read(engine.resources().require("scenes/Combat.xml"), "Scene");
        const platform::Attribute* attribute = field_in(objects, type, field);
        EXPECT_TRUE(attribute) << "the battle sets no " << type << "." << field;
        // The value is returned as a copy, because the plans that hold the attribute die with this
        // function. A missing field gives an empty text after the failure is noted.
        return attribute ? attribute->value : "";
    }

    // The rules that the story, tower and daily tables share. The boss has to come from the card
    // rows, since the tamable rows are rejected, and looking it up also proves that it exists.
    void check_stage(const Row& stage) {
        expect_picture("Map_Image/" + stage.text("Image"));
        expect_among(
            {"None", "Heal", "BigDamage", "NoWeaponDamage", "NoCardDamage", "PotionHealDown"},
            stage.text("Skill"));
        EXPECT_FALSE(is_tamable(stage.text("BossMonster")));
    }

    static const std::string& monster(const Row& stage, int slot) {
        return stage.text(fmt::format("TreshMon{}", slot));
    }

    // Members are initialised in the order of declaration, and each one here leans on those above:
    // the engine lives in the sandbox, `read` uses the engine, and `skill_ids` is taken from
    // `skills`. Moving a table above `engine` would read through a reference that is not yet
    // bound.
    test::Sandbox sandbox{""};
    platform::Engine& engine = sandbox.engine();
    const Table characters = read("Character_Base");
    const Table weapons = read("Weapon_Base");
    const Table pets = read("Pet_Base");
    const Table skills = read("Skill");
    const Table story = read("Map");
    const Identifiers skill_ids = identifiers(skills, "SkillID");
};

TEST_F(Content, CharactersHaveTheirWordsPicturesAndEffects) {
    // Names and descriptions of all characters go into one set, so a name that equals another
    // character's description counts as a twin too.
    Identifiers words;
    for_each_row(characters, [&](const Row& row) {
        const std::string& id = row.text("CharacterID");
        // The numbering jumps where the cards end: row 0 is Character_0, but row `card_count` is
        // Character_3001 and the one after it is Character_3002.
        const int number = row.index() < card_count ? row.index() : row.index() - card_count + 3001;
        EXPECT_EQ(id, fmt::format("Character_{}", number));
        for (const std::string& term : {core::name_term(id), core::description_term(id)}) {
            expect_term(term);
            EXPECT_TRUE(words.emplace(engine.localisation().text(term)).second)
                << term << " is a twin";
        }
        expect_picture(core::body_picture(id));
        expect_picture(core::face_picture(id));
        expect_picture(core::combat_type_picture(row.text("CombatType")));
        expect_picture(core::rarity_picture(row.text("Rarity")));
        expect_template("Skill_FX/" + row.text("FX_ObjectType"));
        expect_among({"Stand", "Bullet", "Blast"}, row.text("FX_MoveType"));
        // A character may go without a base skill, and then there is no identifier to look up.
        if (row.text("BaseSkill") != core::none) {
            expect_among(skill_ids, row.text("BaseSkill"));
        }
        // Tamable monsters need a model whatever their AssetType says; a card needs one if it is
        // marked as 3D.
        if (row.text("AssetType") == "3D" || is_tamable(id)) {
            expect_template("Character_Model/" + id);
        }
    });
}

TEST_F(Content, WeaponsPetsAndSkillsHaveTheirs) {
    std::vector<std::string> models;
    // The scene keeps the models as one comma-separated text. Leading white space is skipped by
    // `std::ws`, and trailing spaces and line breaks are cut by the `substr`, so "Sword , Axe"
    // would give "Sword" and "Axe".
    std::istringstream list{combat_field("WeaponManager", "Weapon_Model_Name")};
    for (std::string model; std::getline(list >> std::ws, model, ',');) {
        models.push_back(model.substr(0, model.find_last_not_of(" \n") + 1));
    }
    for_each_row(weapons, [&](const Row& row) {
        const std::string& id = row.text("WeaponID");
        EXPECT_EQ(id, fmt::format("Weapon_{}", row.index()));
        expect_term(core::name_term(id));
        expect_picture(core::icon_picture(id));
        expect_among(skill_ids, row.text("Skill_ID"));
        // Models are matched to weapons by position, so the model at place 3 belongs to row 3. The
        // bound is tested first because a list that is too short must be reported, not read past
        // its end.
        if (static_cast<std::size_t>(row.index()) < models.size()) {
            expect_template("Weapon/" + models[row.index()]);
        } else {
            ADD_FAILURE() << "the battle has no model for " << id;
        }
    });
    // There is one pet for each tamable character, so adding a row to either table calls for one
    // in the other.
    EXPECT_EQ(pets.size(), characters.size() - card_count);
    for_each_row(pets, [&](const Row& row) {
        const std::string& id = row.text("PetID");
        EXPECT_EQ(id, core::pet_id(row.index()));
        expect_term(core::name_term(id));
        expect_term(core::description_term(id));
        expect_picture(core::icon_picture(id));
        expect_template(core::pet_model(row.index()));
        expect_among(skill_ids, row.text("ActiveSkill"));
        expect_among(skill_ids, row.text("PassiveSkill"));
    });
    for_each_row(skills, [&](const Row& row) {
        const std::string& id = row.text("SkillID");
        expect_term(core::name_term(id));
        expect_term(core::description_term(id));
        expect_picture(core::skill_picture(id));
        // Result and Value_Condition hold the names of methods that are looked up in the
        // registered SkillManager class, so renaming such a method there breaks the table.
        const auto& routines = engine.registry().get("SkillManager");
        EXPECT_TRUE(routines.find_method(row.text("Result")))
            << "no routine " << row.text("Result");
        EXPECT_TRUE(routines.find_method(row.text("Value_Condition")))
            << "no condition " << row.text("Value_Condition");
        expect_among(triggers, row.text("Trigger_Condition"));

        // The description names whatever the skill depends on, and nothing that it lacks.
        const std::string& words = engine.localisation().text(core::description_term(id));
        // Each comparison below works both ways: the mark must be there if the skill has the
        // value, and must be absent if it does not.
        const auto has = [&](const char* mark) { return words.find(mark) != words.npos; };
        const bool is_timed = row.text("Result").ends_with("_Time_Result");
        EXPECT_EQ(has("^^^"), row.number("Result_Value_End") > 0) << words;
        // A Condition_Probability of 999 demands ### in the text, while 1000 forbids it.
        EXPECT_EQ(has("###"), row.number("Condition_Probability") < 1000) << words;
        EXPECT_EQ(has("$$$"), row.number("Value_Condition_Value") > 0) << words;
        // Both parts must hold: a timed result with the trigger "None" must not show @@@.
        EXPECT_EQ(has("@@@"), is_timed && row.text("Trigger_Condition") != "None") << words;
    });
}

TEST_F(Content, StagesNameMonstersThatCanStandThere) {
    for_each_row(story, [&](const Row& stage) {
        check_stage(stage);
        // Bosses follow the order of the cards: stage 0 has the character in row 0 as its boss,
        // stage 1 the one in row 1. Inserting a card in the middle would shift all stages after
        // it.
        EXPECT_EQ(character(stage.text("BossMonster")).index(), stage.index());
        // Map names count from 1 while the boss lines count from 0, so stage 0 uses _Mapname_1 and
        // _Bossline_Dead_0.
        expect_term(fmt::format("_Mapname_{}", stage.index() + 1));
        expect_term(fmt::format("_Bossline_Dead_{}", stage.index()));
        expect_term(fmt::format("_Bossline_Betray_{}", stage.index()));
        // Integer division picks the backdrop: stages 0 to 3 give Stage/0, stages 4 to 8 give
        // Stage/1, and stage 9 starts Stage/2.
        expect_picture(fmt::format("Stage/{}", (stage.index() + 1) / 5));
        for (int slot = 1; slot <= monsters_before_boss; ++slot) {
            // The row itself is not needed; the call fails if no such character exists.
            character(monster(stage, slot));
        }
        expect_template("Character_Model/" + monster(stage, model_slot));
    });
    for_each_row(read("Map_Tower"), [&](const Row& floor) {
        check_stage(floor);
        // A tower floor refers to a story stage by row index, so the number has to lie within the
        // Map table.
        EXPECT_TRUE(story.has_row(floor.number("MonsterRefer")));
    });
    for_each_row(read("Map_Daily"), [&](const Row& stage) {
        check_stage(stage);
        expect_picture(fmt::format("Icon/DailyDungeon_Character_{}", stage.index()));
        for (int slot = 1; slot <= monsters_before_boss; ++slot) {
            // `is_tamable` stands on the left so that each slot's name is looked up and an unknown
            // one fails. With the operands swapped, only slot 4 would be checked.
            EXPECT_FALSE(is_tamable(monster(stage, slot)) && slot == model_slot);
        }
    });
    for_each_row(read("Conversation"), [&](const Row& line) {
        EXPECT_TRUE(story.has_row(line.number("Stage")));
        // The line's ID gains an underscore to form its term, and the speaker needs both a name
        // and a body picture.
        expect_term("_" + line.text("ID"));
        expect_term(core::name_term(line.text("CharacterID")));
        expect_picture(core::body_picture(line.text("CharacterID")));
    });
}

TEST_F(Content, TablesHaveTheRowsThatTheRulesCountOn) {
    using core::daily_dungeon_count, core::story_stage_count, core::tower_floor_count;
    // Each map table is paired with a status table of the same length, because a stage's figures
    // are found by its row.
    for (auto [name, rows] : {std::pair{"Map", story_stage_count},
                              {"Monster_Status", story_stage_count},
                              {"Map_Tower", tower_floor_count},
                              {"Monster_Status_Tower", tower_floor_count},
                              {"Map_Daily", daily_dungeon_count},
                              {"Monster_Status_Daily", daily_dungeon_count},
                              {"Weapon_Table", 84},
                              {"Smelting", 11},
                              {"SkillUP", 11},
                              {"Pet_Table", 40},
                              {"LevelUPCost_Character", 51}}) {
        EXPECT_EQ(read(name).size(), rows) << name;
    }
    // The first row must ask for no affinity, so that a pet without any already has a row that
    // fits.
    EXPECT_EQ(read("Pet_Table")[0].number("NeedAffinity"), 0);

    // A cool-down within the wind-up would start a new attack in every frame.
    const float wind_up = std::stof(combat_field("Enemy_New", "EnemyAttackBarTime"));
    for (const char* name : {"Monster_Status", "Monster_Status_Tower", "Monster_Status_Daily"}) {
        for_each_row(read(name), [&](const Row& row) {
            // Taking the smaller of the two holds both cool-downs to the limit, and an equal value
            // fails as well.
            EXPECT_GT(std::min(row.number("TreshCoolTime"), row.number("BossCoolTime")), wind_up);
        });
    }
}

TEST_F(Content, BoxesAndTheCalendarHoldRealItemsAndEveryCardCanBeWon) {
    Identifiers items{"Gold", "Iron", "Prism", "Potion"};
    // `merge` silently leaves out an identifier that is already in the set, so one shared between
    // two tables is not reported here.
    items.merge(identifiers(characters, "CharacterID"));
    items.merge(identifiers(weapons, "WeaponID"));
    items.merge(identifiers(pets, "PetID"));

    Identifiers winnable;
    for (const std::string& box : engine.resources().list("tables/RandomBox", ".csv")) {
        for_each_row(read("RandomBox/" + box), [&](const Row& row) {
            expect_among(items, row.text("ItemID"));
            winnable.insert(row.text("ItemID"));
        });
    }
    for_each_row(read("Daily_Reward"),
                 [&](const Row& row) { expect_among(items, row.text("ItemID")); });
    // Defeating a boss counts as a way to win its card in the story and in the daily dungeon. The
    // tower's bosses are left out, so a card found only there would fail below.
    for (const char* map : {"Map", "Map_Daily"}) {
        for_each_row(read(map), [&](const Row& row) { winnable.insert(row.text("BossMonster")); });
    }
    // Only the card rows must be winnable; tamable characters after them are not asked for.
    for (int card = 0; card < card_count; ++card) {
        EXPECT_TRUE(winnable.contains(characters[card].text("CharacterID"))) << "card " << card;
    }
}

TEST_F(Content, CardsComeInEveryKindAndSkillsUseEveryTriggerAndCondition) {
    const std::map<std::string, Identifiers> kinds{
        {"Grade", {"1", "2", "3", "4", "5", "6", "7"}},
        {"Rarity", {"Common", "Rare", "Epic", "Legend"}},
        {"CombatType", {"HP", "Attack", "Accuracy", "Heal", "Gold", "Lucky"}},
        {"CounterType", {"Hero", "God", "Legend"}},
        {"FX_MoveType", {"Stand", "Bullet", "Blast"}}};
    // The sets are compared for equality, so a kind that no card uses fails just as an unknown one
    // does. Tamable characters are not counted.
    for (const auto& [column, all] : kinds) {
        Identifiers used;
        for (int card = 0; card < card_count; ++card) {
            // `written` gives the cell as text whatever its type. Grade holds whole numbers, which
            // `text` would refuse.
            used.insert(characters[card].written(column));
        }
        EXPECT_EQ(used, all) << column;
    }

    EXPECT_GE(skills.size(), 60);
    Identifiers used_triggers;
    Identifiers used_conditions;
    for (const Row& row : skills) {
        used_triggers.insert(row.text("Trigger_Condition"));
        used_conditions.insert(row.text("Value_Condition"));
    }
    // This guards the list at the top from both sides: a trigger that no skill uses any more has
    // to be dropped from it.
    EXPECT_EQ(used_triggers, triggers);
    EXPECT_EQ(used_conditions,
              (Identifiers{"None_Value_Condition", "PCHP_High_ValueCondition",
                           "PCHP_Low_ValueCondition", "EnemyHP_High_ValueCondition",
                           "EnemyHP_Low_ValueCondition", "InfinityAttack_ValueCondition"}));
}

TEST_F(Content, EachWeekdayCarriesTheTraitThatTheLobbyAnnounces) {
    // Rows go Monday to Sunday, Easy, Normal and Hard. Tuesday's monsters hit hardest and
    // Wednesday's are hardest to hit; the other days have a skill of their own.
    const std::array<const char*, 7> skill_of_the_day{
        "BigDamage", "None", "None", "Heal", "PotionHealDown", "NoWeaponDamage", "NoCardDamage"};
    const Table days = read("Map_Daily");
    const Table figures = read("Monster_Status_Daily");
    constexpr int tuesday = 1;
    constexpr int wednesday = 2;
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        const auto figure = [&](int day, const char* column) {
            // Both tables share the layout of three rows a day, so Wednesday at Hard is row 3 * 2
            // + 2 = 8 in each of them.
            return figures[3 * day + difficulty].number(column);
        };
        for (int day = 0; day < 7; ++day) {
            SCOPED_TRACE(fmt::format("day {}, difficulty {}", day, difficulty));
            EXPECT_EQ(days[3 * day + difficulty].text("Skill"), skill_of_the_day[day]);
            // The day is not compared with itself, since a strict comparison would fail. Days are
            // compared within one difficulty, so Monday at Hard may well surpass Tuesday at Easy.
            if (day != tuesday) {
                EXPECT_GT(figure(tuesday, "BossAP_Max"), figure(day, "BossAP_Max"));
                EXPECT_GT(figure(tuesday, "TreshAP_Max"), figure(day, "TreshAP_Max"));
            }
            if (day != wednesday) {
                EXPECT_GT(figure(wednesday, "RequireAccuracy"), figure(day, "RequireAccuracy"));
            }
        }
    }
}

TEST_F(Content, EveryChapterOpensAndClosesWithATalk) {
    std::map<int, Identifiers> talks_by_stage;
    Identifiers moments;
    for (const Row& line : read("Conversation")) {
        // A talk counts by its opening line alone, so one that lacks a line with OrderInTime 1 is
        // treated as absent.
        if (line.number("OrderInTime") == 1) {
            talks_by_stage[line.number("Stage")].insert(line.written("TimeInStage"));
            moments.insert(line.written("TimeInStage"));
        }
    }
    // `first` steps from one chapter's opening stage to the next. The closing stage is `first +
    // stages_per_chapter - 1`, so a last chapter cut short would be asked for a stage beyond the
    // table.
    for (int first = 0; first < story.size(); first += core::stages_per_chapter) {
        EXPECT_TRUE(talks_by_stage.contains(first)) << "stage " << first;
        EXPECT_TRUE(talks_by_stage.contains(first + core::stages_per_chapter - 1))
            << "stage " << first + core::stages_per_chapter - 1;
    }
    // Before the battle, at the boss and after the clear.
    EXPECT_EQ(moments, (Identifiers{"0", "8", "9"}));
}

}  // namespace
