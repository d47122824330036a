/*
 * Tests raising heroes, weapons and pets with what the player owns. Most tests store a state just
 * short of a limit, load the screen, press its button and check both the label and the saved
 * value. The prices come from the game's own tables, so a changed table does not break the tests,
 * while the level limits are written out here.
 */
#include "collector.h"

namespace test {
namespace {

TEST(HeroPopup, LevelsUpForExactGoldAsFarAsTheGradeAllows) {
    // Heroes of different grades with the highest level each may reach.
    for (const auto& [row, cap] : {std::pair{0, 10}, {4, 15}, {59, 50}}) {
        SCOPED_TRACE(row);
        Collector game;
        const std::string id = hero(row);
        const int grade = game.tables().Character_Base_List[row].number("Grade");
        // The table's index is the current level, and its columns are named by grade. With a limit
        // of 10, the hero stands at level 9 and entry 9 gives the price.
        const int cost =
            game.tables().LevelUPCost_Character_List[cap - 1].number(std::to_string(grade));
        game.own(id);
        game.set(keys::get_order(id), 1);
        game.set(keys::Character_Page, 0);
        game.set(keys::level(id), cap - 1);
        // One coin short, so the first press must be refused; the exact price then leaves 0.
        game.set(keys::Gold, cost - 1);
        game.open_heroes();
        game.open_popup(row);
        EXPECT_EQ(game.text("Popup_CharacterInfo.LevelUPCost_T"), std::to_string(cost));
        const int hit_points = std::stoi(game.text("Popup_CharacterInfo.HP"));
        game.press("Popup_CharacterInfo.Do_LevelUp");
        EXPECT_TRUE(game.shows("NotEnoughGold"));

        game.set(keys::Gold, cost);
        game.press("Popup_CharacterInfo.Do_LevelUp");
        EXPECT_EQ(game.saved(keys::Gold), 0);
        EXPECT_GT(std::stoi(game.text("Popup_CharacterInfo.HP")), hit_points);
        // At the limit there is no further price, and one more press leaves the level alone.
        EXPECT_EQ(game.text("Popup_CharacterInfo.LevelUPCost_T"), "0");
        game.press("Popup_CharacterInfo.Do_LevelUp");
        EXPECT_TRUE(game.shows("AlreadyMaxLevel"));
        EXPECT_EQ(game.saved(keys::level(id)), cap);

        game.press("Popup_CharacterInfo.Close_Window");
        game.wait_for_grid();
        EXPECT_TRUE(game.shows("Lv." + std::to_string(cap)));
    }
}

TEST(HeroPopup, RaisesTheSkillByCopiesOwnedWithoutSpendingThem) {
    struct Case {
        int level, copies;
        const char *before, *refusal, *after;
    };
    // The label shows spare copies against those needed. At level 1 one copy is already counted,
    // so 3 copies give "2 / 1", and after the raise "1 / 1". At level 10 seventeen are counted, so
    // 19 copies give "2 / 3" and are refused, while 20 give "3 / 3" and suffice. Level 11 is the
    // last.
    for (const Case& each : {Case{1, 1, "0 / 1", "Get Same Card More", "0 / 1"},
                             {1, 3, "2 / 1", nullptr, "1 / 1"},
                             {10, 19, "2 / 3", "Get Same Card More", "2 / 3"},
                             {10, 20, "3 / 3", nullptr, "0"},
                             {11, 99, "0", "AlreadyMaxLevel", "0"}}) {
        SCOPED_TRACE(each.copies);
        Collector game;
        game.own(hero(0), each.copies);
        game.set(keys::skill_level(hero(0)), each.level);
        game.open_heroes();
        game.open_popup(0);
        const std::string description = game.text("Popup_CharacterInfo.Skill_Description");
        EXPECT_EQ(game.text("Popup_CharacterInfo.SkillUPCost_T"), each.before);
        game.press("Popup_CharacterInfo.Do_SkillUP");
        EXPECT_EQ(game.text("Popup_CharacterInfo.SkillUPCost_T"), each.after);
        // Without a refusal the negated null pointer adds 1; otherwise the level must stay the
        // same.
        EXPECT_EQ(game.saved(keys::skill_level(hero(0))), each.level + !each.refusal);
        EXPECT_EQ(game.saved(keys::owned(hero(0))), each.copies);
        // A raise rewrites the description, so the text read before must be gone.
        EXPECT_TRUE(each.refusal ? game.shows(each.refusal) : !game.shows(description));
    }
}

TEST(Weapons, ListsTheOwnedAndEquipsTheOneOnTheCard) {
    Collector game;
    game.set(keys::Weapon_Equip, "Weapon_0");
    game.load("Item");
    // Writes a flag of all tiles as one line, in their order: "-x--" means that only the second of
    // four is set.
    const auto tiles = [&](const char* field) {
        std::string line;
        for (const platform::Value& value : game.all(std::string{"WeaponItem_Object."} + field)) {
            line += value.flag() ? 'x' : '-';
        }
        return line;
    };
    // The card falls back to Weapon_1, the last tile, although another id is stored as equipped.
    EXPECT_EQ(game.saved(keys::SelectWeapon), "Weapon_1");
    EXPECT_EQ(tiles("SelectedBackGround"), "---x");

    // Tiles count from 0, so this is the second one, Weapon_3.
    game.press("WeaponItem_Object.Display_Weapon", 1);
    EXPECT_EQ(game.text("Weapon_Inven.WeaponName"), "Oak Cudgel");
    game.press("Weapon_Inven.Do_Equip");
    EXPECT_EQ(game.saved(keys::Weapon_Equip), "Weapon_3");
    EXPECT_EQ(tiles("SelectedBackGround"), "-x--");
    EXPECT_EQ(tiles("Equip_Icon"), "-x--");
    game.wait(0.5);
    // By now the card has come to rest at the origin.
    EXPECT_EQ(game.object("Card").position(), platform::Vec3{0});

    game.call("Weapon_Inven.Send_CenterMassage", "NotEnoughIron");
    EXPECT_EQ(game.text("Weapon_Inven.CenterMassage_Text"), "NotEnoughIron");
}

TEST(Weapons, LevelUpForExactIronAsFarAsLevel83) {
    Collector game;
    // Entry 82 is the price of going from level 82 to 83, the last one.
    const int cost = game.tables().Weapon_Table_Base[82].number("LevelUpCost");
    game.set(keys::level("Weapon_4"), 82);
    game.set(keys::Iron, cost - 1);
    game.load("Item");
    game.wait(0.5);
    game.press("Weapon_Inven.Do_LevelUp");
    EXPECT_TRUE(game.shows("NotEnoughIron"));

    game.set(keys::Iron, cost);
    game.press("Weapon_Inven.Do_LevelUp");
    EXPECT_EQ(game.saved(keys::Iron), 0);
    // Two labels write the level, one with a space and one without, and both must follow.
    EXPECT_TRUE(game.shows("Lv. 83"));
    EXPECT_TRUE(game.shows("Lv.83"));
    game.press("Weapon_Inven.Do_LevelUp");
    EXPECT_TRUE(game.shows("AlreadyMaxLevel"));
    EXPECT_EQ(game.saved(keys::level("Weapon_4")), 83);
}

TEST(Pets, CanBeEquippedWhileNoneIs) {
    Collector game;
    game.load("Pet");
    EXPECT_TRUE(game.shows("Collection_NoPet"));
    EXPECT_FALSE(game.can_press("Pet_Inven.Do_Equip"));

    game.own("Pet_1");
    game.own("Pet_7");
    // The pets were added in the store, so the screen is loaded again to list them.
    game.load("Pet");
    EXPECT_FALSE(game.shows("Collection_NoPet"));
    EXPECT_EQ(game.text("Pet_Inven.PetName"), "Amber Fox");
    game.press("Pet_ItemObject.Display_Pet", 1);
    game.press("Pet_Inven.Do_Equip");
    EXPECT_EQ(game.saved(keys::Pet_Equip), "Pet_7");
    EXPECT_TRUE(game.shows("Collection_Equipped"));

    game.load("Pet");
    // The screen now opens on the equipped pet; before, it opened on the first one owned.
    EXPECT_EQ(game.text("Pet_Inven.PetName"), "Cog Owl");
}

}  // namespace
}  // namespace test
