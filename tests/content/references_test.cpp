// Follows every reference that the shipped tables make, and names each one that is broken.

#include <gtest/gtest.h>

#include <set>

#include "core/csv_reader.h"
#include "core/items.h"
#include "platform/failure.h"
#include "platform/render/art.h"
#include "platform/resources/localisation.h"
#include "platform/resources/resources.h"
#include "support/sandbox.h"

namespace {

using core::Row;
using core::Table;
using Identifiers = std::set<std::string>;

constexpr int monsters_before_boss = 7;
constexpr int model_slot = 4;
constexpr int card_count = 359;

class Content : public testing::Test {
protected:
    Table read(std::string_view name) { return core::CSVReader::Read(engine.resources(), name); }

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
        EXPECT_NO_THROW(engine.load_template(path)) << path;
    }
    static void expect_among(const Identifiers& known, const std::string& id) {
        EXPECT_TRUE(known.contains(id)) << "nothing is named " << id;
    }

    const Row& character(const std::string& id) const {
        for (const Row& row : characters) {
            if (row.text("CharacterID") == id) {
                return row;
            }
        }
        platform::fail("there is no character {}", id);
    }
    bool is_tamable(const std::string& id) const { return character(id).index() >= card_count; }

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
    Identifiers words;
    for_each_row(characters, [&](const Row& row) {
        const std::string& id = row.text("CharacterID");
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
        if (row.text("BaseSkill") != core::none) {
            expect_among(skill_ids, row.text("BaseSkill"));
        }
        if (row.text("AssetType") == "3D" || is_tamable(id)) {
            expect_template("Character_Model/" + id);
        }
    });
}

TEST_F(Content, WeaponsPetsAndSkillsHaveTheirs) {
    for_each_row(weapons, [&](const Row& row) {
        const std::string& id = row.text("WeaponID");
        EXPECT_EQ(id, fmt::format("Weapon_{}", row.index()));
        expect_term(core::name_term(id));
        expect_picture(core::icon_picture(id));
        expect_among(skill_ids, row.text("Skill_ID"));
    });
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
        EXPECT_TRUE(engine.registry().get("SkillManager").find_method(row.text("Result")))
            << "no routine " << row.text("Result");
    });
}

TEST_F(Content, StagesNameMonstersThatCanStandThere) {
    for_each_row(story, [&](const Row& stage) {
        check_stage(stage);
        EXPECT_EQ(character(stage.text("BossMonster")).index(), stage.index());
        expect_term(fmt::format("_Mapname_{}", stage.index() + 1));
        expect_term(fmt::format("_Bossline_Dead_{}", stage.index()));
        expect_term(fmt::format("_Bossline_Betray_{}", stage.index()));
        expect_picture(fmt::format("Stage/{}", (stage.index() + 1) / 5));
        for (int slot = 1; slot <= monsters_before_boss; ++slot) {
            character(monster(stage, slot));
        }
        expect_template("Character_Model/" + monster(stage, model_slot));
    });
    for_each_row(read("Map_Tower"), [&](const Row& floor) {
        check_stage(floor);
        EXPECT_TRUE(story.has_row(floor.number("MonsterRefer")));
    });
    for_each_row(read("Map_Daily"), [&](const Row& stage) {
        check_stage(stage);
        expect_picture(fmt::format("Icon/DailyDungeon_Character_{}", stage.index()));
        for (int slot = 1; slot <= monsters_before_boss; ++slot) {
            EXPECT_FALSE(is_tamable(monster(stage, slot)) && slot == model_slot);
        }
    });
    for_each_row(read("Conversation"), [&](const Row& line) {
        EXPECT_TRUE(story.has_row(line.number("Stage")));
        expect_term("_" + line.text("ID"));
        expect_term(core::name_term(line.text("CharacterID")));
        expect_picture(core::body_picture(line.text("CharacterID")));
    });
}

TEST_F(Content, TablesHaveTheRowsThatTheRulesCountOn) {
    for (auto [name, rows] : {std::pair{"Map", 60},
                              {"Monster_Status", 60},
                              {"Map_Tower", 83},
                              {"Monster_Status_Tower", 83},
                              {"Map_Daily", 21},
                              {"Monster_Status_Daily", 21},
                              {"Weapon_Table", 84},
                              {"Smelting", 11},
                              {"SkillUP", 11},
                              {"Pet_Table", 40},
                              {"LevelUPCost_Character", 51}}) {
        EXPECT_EQ(read(name).size(), rows) << name;
    }
    EXPECT_EQ(read("Pet_Table")[0].number("NeedAffinity"), 0);

    // A cool-down within the wind-up of 1.5 s would start a new attack in every frame.
    for (const char* name : {"Monster_Status", "Monster_Status_Tower", "Monster_Status_Daily"}) {
        for_each_row(read(name), [](const Row& row) {
            EXPECT_GE(std::min(row.number("TreshCoolTime"), row.number("BossCoolTime")), 2);
        });
    }
}

TEST_F(Content, BoxesHoldRealItemsAndEveryCardCanBeWon) {
    Identifiers items{"Gold", "Iron", "Prism", "Potion"};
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
    for (const char* map : {"Map", "Map_Daily"}) {
        for_each_row(read(map), [&](const Row& row) { winnable.insert(row.text("BossMonster")); });
    }
    for (int card = 0; card < card_count; ++card) {
        EXPECT_TRUE(winnable.contains(characters[card].text("CharacterID"))) << "card " << card;
    }
}

}  // namespace
