/*
 * Plays through the lobby's two bars in a running game and checks where each button leads and what
 * the bars then show. Each test builds its own Hub and calls arrive before it presses anything,
 * because the handlers are found by name in the loaded scene. Results are read from three places:
 * the current scene, the saved keys, and the bar's own objects. Saved keys carry over from one
 * scene to the next, so the order of presses within a test matters.
 */
#include "lobby/bars.h"

#include "hub.h"

namespace {

namespace keys = core::keys;
using testing::ElementsAre;

/// The names of the lights that are on, each with the x at which it stands.
std::vector<std::pair<std::string, float>> lights(const test::Game& game) {
    const auto& bar = game.find<lobby::BottomManu>();
    std::vector<std::pair<std::string, float>> lit;
    for (const auto& light :
         {bar.Combat_Intro, bar.Card, bar.Weapon, bar.Pet, bar.Shop, bar.Field}) {
        if (light->is_shown()) {
            lit.emplace_back(light->name(), light->position().x);
        }
    }
    return lit;
}

TEST(BottomBar, ReachesEveryScreenAndLightsItsTab) {
    struct Case {
        std::string handler, scene, tag, light, tab;
    };
    test::Hub game{0, {.developer = true}};
    game.arrive();
    for (const Case& each : std::vector<Case>{
             {"LoadTeamScean", "Team", "TEAM", "Card_Light", "Card_Tab"},
             {"LoadItemScean", "Item", "ITEM", "Weapon_Light", "Weapon_Tab"},
             {"LoadGamBleScean", "Gamble", "GAMBLE", "Pet_Light", "Gamble_Tab"},
             {"LoadPetScean", "Pet", "Pet", "Pet_Light", "Pet_Tab"},
             {"LoadShopScean", "Shop", "SHOP", "Shop_Light", "Shop_Tab"},
             {"LoadFieldScean", "Field", "FIELD", "Field_Light", "Field_Tab"},
             {"LoadAchievementScean", "Achievement", "ACHIEVEMENT", "Pet_Light", "Achievement_Tab"},
             {"LoadCombatIntroScean", "Combat_Intro", "STAGE", "Stage_Light", "Stage_Tab"}}) {
        game.press("BottomManu." + each.handler);
        game.wait_for_scene(each.scene);
        EXPECT_EQ(game.saved(keys::SceneName), each.tag);
        // Gamble, Pet and Achievement share Pet_Light, so the name alone could not tell them
        // apart; the x must also match that of the tab pressed. The single expected pair also
        // fails if the previous tab's light is still on.
        EXPECT_THAT(lights(game),
                    ElementsAre(std::pair{each.light, game.object(each.tab).position().x}));
    }

    game.press("Option_Intro.Open_Option");
    game.press("BottomManu.LoadCombatScean");
    game.wait_for_scene("Combat");
    // Entering Combat by this handler leaves all 8 points, unlike the lobby's EnterStage, which
    // takes one.
    EXPECT_EQ(game.saved(keys::StoryStamina), 8);
}

TEST(BottomBar, MarksOneTabAtATime) {
    test::Hub game{0};
    game.set(keys::Get_NewCard, true);
    game.set(keys::Get_NewWeapon, true);
    game.arrive();
    const auto marks = [&] {
        game.wait(0.1);
        const auto& bar = game.find<lobby::BottomManu>();
        return std::array{bar.Field_M->is_shown(), bar.Card_M->is_shown(),
                          bar.Weapon_M->is_shown()};
    };
    // The three marks compete. The field's wins at first, stamina 11 hands the place to the new
    // card, and visiting the team screen settles the card so that the new weapon is next.
    EXPECT_THAT(marks(), ElementsAre(true, false, false));
    game.set(keys::Stamina, 11);
    EXPECT_THAT(marks(), ElementsAre(false, true, false));
    game.press("BottomManu.LoadTeamScean");
    EXPECT_THAT(marks(), ElementsAre(false, false, true));
    game.arrive();
    game.press("BottomManu.LoadITemScean");
    EXPECT_THAT(marks(), ElementsAre(false, false, false));
}

TEST(TopBar, FollowsTheSaveAndOpensTheShopUnderTheOldTab) {
    test::Hub game{0};
    game.arrive();
    // The largest 32-bit int gives ten digits, the widest amount of gold an int can hold, so the
    // check below that all labels fit covers the worst case.
    game.set(keys::Gold, 2147483647);
    game.set(keys::Iron, 123456);
    game.set(keys::Prism, 54321);
    game.frame();
    for (const auto& [label, text] : {std::pair{"Gold", "2147483647"},
                                      {"Iron", "123456"},
                                      {"Prism", "54321"},
                                      {"Potion", "20"}}) {
        EXPECT_EQ(game.get(std::string{"TopManu."} + label + "_Label").text(), text);
    }
    EXPECT_THAT(game.labels(), testing::Each(testing::Field(&playtest::ShownLabel::fits, true)));

    game.press("TopManu.LoadShopScean");
    game.wait_for_scene("Shop");
    // The bottom bar's shop button stores SHOP, but this one leaves the tag of the tab that the
    // player came from.
    EXPECT_EQ(game.saved(keys::SceneName), "STAGE");
}

}  // namespace
