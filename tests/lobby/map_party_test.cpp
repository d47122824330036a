// The lobby's deck, equipment and gifts.

#include "combat_skills/character_icon.h"
#include "core/parser.h"
#include "core/status_manager.h"
#include "hub.h"
#include "platform/render/label.h"
#include "platform/services/services.h"

namespace {

namespace keys = core::keys;
using test::Hub;

TEST(DeckSlots, OpenOneAChapter) {
    // Cleared indices count from zero, so 8 means stage 9. Slot 1 is open by then, while slot 2
    // asks for stage 10 and opens once the index is 9.
    Hub game{8};
    game.set(keys::GetOrder, 1);
    game.arrive();
    EXPECT_TRUE(game.map().Finger->is_shown());
    EXPECT_FALSE(game.map().NeedLevelText[1]->is_shown());
    EXPECT_TRUE(game.map().NeedLevelText[2]->is_shown());
    game.press("Dec_CombatIntro.Press_InCombatIntroScene", 2);
    EXPECT_TRUE(game.shows("Need Stage 10"));

    game.set(keys::Clear_Normal_Map_Index, 9);
    // The lobby is not loaded again, so the press itself must consult the save. An open but empty
    // slot leads to the team screen.
    game.press("Dec_CombatIntro.Press_InCombatIntroScene", 2);
    game.wait_for_scene("Team");
    EXPECT_EQ(game.saved(keys::SceneName), "TEAM");
}

TEST(DeckSlots, ShowTheirCardsAndTellOfAPressedOne) {
    Hub game{8};
    game.set(keys::GetOrder, 2);
    game.set(keys::deck(0), "Character_3");
    game.set(keys::deck(1), "Character_257");
    game.set(keys::level("Character_257"), 12);
    game.arrive();
    EXPECT_FALSE(game.map().Finger->is_shown());
    EXPECT_TRUE(game.shows("Lv.12"));

    // The argument is the slot, not the card: slot 1 holds Character_257.
    game.press("CharacterIcon_Templet.Press_InCombatIntroScene", 1);
    EXPECT_TRUE(game.shows("_Character_257"));
    game.press_own("Open_Character_Info");
    // The skill's term is a leading underscore and the name in the parser's table, so the expected
    // text follows the data and not a fixed string.
    EXPECT_TRUE(game.shows("_" + game.map().Parser->character("Character_257").text("BaseSkill")));
    game.press_own("Close_Character_Info");
    game.press_own("Close_CharacterInven");
    // The info lies over the card's window, and both must be closed before the lobby takes presses
    // again.
    EXPECT_TRUE(game.can_press("UI_MapScean.EnterStage"));

    game.map().CheckStartCardUseTime(1);
    // 65 seconds must read as 1:05, with the seconds padded to two digits.
    game.clock(65);
    game.map().CheckCardUseTime();
    EXPECT_EQ(game.map().Dec[1]->get<combat_skills::CharacterIcon_Templet>().CardLeftTime->text(),
              "1:05");
}

TEST(WeaponPanel, SellsLevelsForIronOrGoldUpToTheHighest) {
    struct Case {
        std::string handler;
        platform::Key<int> currency;
        // From level 82 the iron price is read from row 82 but the gold price from row 81, so the
        // row is given with each case.
        int price_row;
        std::string price_column, too_poor, too_high;
    };
    for (const Case& each : std::vector<Case>{
             {"Do_LevelUp", keys::Iron, 82, "LevelUpCost", "NotEnoughIron", "AlreadyMaxLevel"},
             {"LevelUPWeapon", keys::Gold, 81, "LevelUpGold", "Not Enough Gold", "Max Level"}}) {
        Hub game{2};
        // One level below the highest, so that a single purchase reaches the limit and the next
        // must be refused.
        game.set(keys::level("Weapon_4"), 82);
        game.arrive();
        const int price =
            game.map().Parser->Weapon_Table_Base[each.price_row].number(each.price_column);
        EXPECT_TRUE(game.shows(std::to_string(price)));
        // One short of the price is refused; the exact price is accepted below and leaves 0.
        game.set(each.currency, price - 1);
        game.press_own(each.handler);
        EXPECT_TRUE(game.shows(each.too_poor));

        // The overlay's gain is measured from this weapon, whatever the store last worked out.
        core::StatusManager& figures = *game.map().StatusManager;
        figures.Make_Weapon_Info("Weapon_4");
        // The status manager keeps its result in its own fields, and the next Make_Weapon_Info
        // overwrites them, so the figure has to be copied out first.
        const int attack_before = figures.WeaponAttack_Base;
        figures.Make_Weapon_Info("Weapon_9");

        game.set(each.currency, price);
        game.press_own(each.handler);
        EXPECT_EQ(game.saved(each.currency), 0);
        // Of the two ways to pay, gold is the one that ends in the overlay. It covers the lobby
        // while it plays, and its close button comes alive only after a while, hence the wait.
        if (each.handler == "LevelUPWeapon") {
            EXPECT_FALSE(game.can_press("UI_MapScean.LevelUPWeapon"));
            game.wait_until([&] { return game.can_press("Reward_Text.Close_WeaponSmelting"); });
            // Worked out again because the weapon is now at level 83; the difference from
            // attack_before is the gain that the overlay must show.
            figures.Make_Weapon_Info("Weapon_4");
            const auto shown = [&](const char* label) {
                return game.get(std::string{"Reward_Text."} + label).text();
            };
            EXPECT_EQ(shown("WeaponSmeltingLevel"), "83");
            EXPECT_EQ(shown("WeaponSkillLevel"), "84");
            EXPECT_EQ(shown("WeaponDamage"), std::to_string(figures.WeaponAttack_Base));
            EXPECT_EQ(shown("WeaponDamageUP"),
                      std::to_string(figures.WeaponAttack_Base - attack_before));
            game.press("Reward_Text.Close_WeaponSmelting");
        }
        EXPECT_THAT(game.reads("WeaponLevel"), testing::EndsWith("83"));

        // Twice the price rules out poverty as the reason for the refusal.
        game.set(each.currency, 2 * price);
        game.press_own(each.handler);
        EXPECT_TRUE(game.shows(each.too_high));
        EXPECT_EQ(game.saved(keys::level("Weapon_4")), 83);
    }
}

TEST(StoryGifts, AreGivenAndEquippedOnce) {
    // The announced gifts come every fifth stage: index 4 gives Weapon_6, and 54, ten gifts later,
    // gives Weapon_16. Index 0 gives Weapon_5 without a window. Index 59 would be next in the
    // series but gives nothing, so Weapon_4 stays equipped.
    for (const auto& [cleared, weapon, announced] : {std::tuple{-1, "Weapon_4", false},
                                                     {0, "Weapon_5", false},
                                                     {3, "Weapon_4", false},
                                                     {4, "Weapon_6", true},
                                                     {54, "Weapon_16", true},
                                                     {59, "Weapon_4", false}}) {
        SCOPED_TRACE(cleared);
        Hub game{cleared};
        game.arrive();
        EXPECT_EQ(game.saved(keys::Weapon_Equip), weapon);
        EXPECT_EQ(game.saved(keys::owned(weapon)), 1);
        EXPECT_EQ(game.map().Weapon_Window->is_shown(), announced);
        EXPECT_EQ(game.engine().services().game_service().progress("stage_weapon"),
                  announced ? 100 : 0);
        if (announced) {
            EXPECT_EQ(game.reads("WeaponWindow_WeaponName"), game.reads("WeaponName"));
            game.press_own("Go_WeaponScene");
            EXPECT_EQ(game.scene(), "Item");
        }

        // Equipping something else and returning with the same stage cleared shows that the gift
        // is not repeated: a second giving would put its weapon back.
        game.set(keys::Weapon_Equip, "Weapon_1");
        game.arrive();
        EXPECT_EQ(game.saved(keys::Weapon_Equip), "Weapon_1");
        EXPECT_FALSE(game.map().Weapon_Window->is_shown());
    }
}

TEST(NewPet, IsIntroducedOnceAndJoinsThePanel) {
    Hub game{2};
    game.set(keys::Get_NewPet, true);
    game.set(keys::NewPetIndex, 3);
    game.set(keys::Pet_Equip, "Pet_3");
    game.set(keys::smelting("Pet_3"), 2);
    game.arrive();
    // The term is the saved index behind the prefix: 3 gives _Pet_3.
    EXPECT_EQ(game.map().PetWindow_PetName->term(), "_Pet_3");
    EXPECT_EQ(game.reads("PetWindow_ActiveSkillDescription"), game.reads("Pet_SkillDescription"));
    // The raw description marks the place of a number with ^^^, which must be filled in before it
    // is shown.
    EXPECT_THAT(game.reads("Pet_SkillDescription"), testing::Not(testing::HasSubstr("^^^")));
    EXPECT_EQ(game.reads("PetSmelting"), "+2");
    EXPECT_FALSE(game.map().Nopet->is_shown());
    game.press_own("Go_PetScene");
    EXPECT_EQ(game.scene(), "Pet");
    game.arrive();
    // Introducing the pet uses up the news, so the second arrival is quiet.
    EXPECT_FALSE(game.map().Pet_Window->is_shown());
}

TEST(NewPet, ThatARestoredSaveCannotNameIsNotIntroduced) {
    // A backup carries the news of a new pet, but not which pet it was.
    Hub game{2};
    for (const bool has_index : {false, true}) {
        game.set(keys::Get_NewPet, true);
        // Arriving sets this flag, so clearing it first lets the last check tell whether the lobby
        // got through its start.
        game.set(keys::Check_Start, false);
        // Erasing differs from storing 0, which would name a real pet. The first round has no
        // index at all; the second has 99, which matches no pet.
        game.engine().save().erase(keys::NewPetIndex.name());
        if (has_index) {
            game.set(keys::NewPetIndex, 99);
        }
        game.arrive();
        EXPECT_FALSE(game.map().Pet_Window->is_shown());
        // The news is dropped even though nothing was shown, so it does not come up again at each
        // arrival.
        EXPECT_FALSE(game.saved(keys::Get_NewPet));
        EXPECT_TRUE(game.saved(keys::Check_Start)) << "the lobby started in full";
    }
}

}  // namespace
