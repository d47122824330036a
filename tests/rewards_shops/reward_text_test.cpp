/*
 * Opens each reward overlay in a small test game and checks its labels, the saved values and the
 * way it closes. The Overlays fixture builds the game from a short scene and handwritten tables,
 * and holds references to the live components inside it. Most tests set a few saved values, start
 * an overlay, read its labels and finish with expect_to_close_with, which presses the close
 * handler and checks that the screen beneath is back. The last test leaves the fixture aside and
 * uses a bare sandbox of Listener objects to record which message a closing overlay sends.
 */
#include "rewards_shops/reward_text.h"

#include <fmt/format.h>

#include "core/parser.h"
#include "core/status_manager.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"
#include "rewards_shops/reward_fx.h"
#include "support/game.h"
#include "support/sandbox.h"

namespace rewards_shops {
namespace {

namespace keys = core::keys;
using platform::SavedValue;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

/// The services, and a screen whose button reaches over the whole canvas.
constexpr char scene[] = R"(
    <GlobalManager name="GlobalManager"/>
    <UserData name="UserData" Title="@."/>
    <Object name="Screen">
      <Panel depth="399"/>
      <Button size="720 1280" click="UserData.Around_Default"/>
    </Object>
    <Object name="UI_MapScene"/>)";

const std::string columns = "Count,ItemID,Account,Min,Max,Probability\n";

// Min equals Max in the well-formed rows, so the amounts do not depend on a random draw. Wordy,
// Weightless and Stranger each put a good Prism row before the bad one: a box granted row by row
// would already have changed the save by the time it reached the fault.
test::Files tables() {
    return {
        {"tables/RandomBox/Mixed_11.csv",
         columns + "1,Gold,1,2,2,9999\n2,Character_1,1,1,1,9999\n3,Weapon_9,1,1,1,9999\n"
                   "4,Character_1,1,2,2,9999\n5,Prism,1,7,7,9999\n"},
        {"tables/RandomBox/Nothing_1.csv", columns + "1,Gold,1,2,2,0\n"},
        {"tables/RandomBox/Empty.csv", columns},
        {"tables/RandomBox/Wordy.csv", columns + "1,Prism,1,2,2,9999\n2,Gold,1,two,2,9999\n"},
        {"tables/RandomBox/Weightless.csv", columns + "1,Prism,1,2,2,9999\n2,Gold,0,2,2,9999\n"},
        {"tables/RandomBox/Stranger.csv", columns + "1,Prism,1,2,2,9999\n2,Pet_99,1,1,1,9999\n"},
        {"tables/Character_Base.csv",
         "CharacterID,Grade,Rarity,CombatType,CoolTime,HP_Min,HP_Max,AttackPower_Min,"
         "AttackPower_Max,Heal_Min,Heal_Max,Accuracy_Min,Accuracy_Max,Gold_Min,Gold_Max,Luck\n"
         "Character_1,3,Rare,HP,2,100,100,40,40,20,20,8,8,1,1,1\n"},
        {"tables/SkillUP.csv", "CharacterCost\n1\n5\n"},
        {"tables/Smelting.csv",
         "CardStatus,WeaponAttackPower,AttackSpeed,PetStatus\n100,100,100,100\n125,125,120,150\n"},
        {"tables/Weapon_Base.csv",
         "WeaponID,Name,AniSpeed,AttackSpeed_Factor,Accuracy,DurabilityMax,StartLevel\n"
         "Weapon_9,Test Sword,800,100,1,1,1\n"},
        {"tables/Weapon_Table.csv", "AttackPower\n30\n"},
    };
}

class Overlays : public testing::Test {
protected:
    Overlays() { game.call("UserData.Initialization"); }

    /// The texts of some of the overlays' labels, joined by "|".
    std::string texts(std::string_view fields) const {
        // A single joined string lets one comparison cover several labels and prints them all on a
        // mismatch, as in "Gold|2" for "OpenItemName Resource_Count".
        std::vector<std::string> all;
        for (const std::string_view field : platform::split(fields)) {
            all.push_back(game.get(fmt::format("Reward_Text.{}", field)).text());
        }
        return fmt::format("{}", fmt::join(all, "|"));
    }

    // With no overlay open this holds just UserData.Around_Default, from the scene's full-canvas
    // button. An empty list means that nothing can be pressed at the moment.
    std::vector<std::string> handlers() const {
        std::vector<std::string> all;
        for (const auto& control : game.controls()) {
            all.push_back(control.handler);
        }
        return all;
    }

    /// The overlay's flash clears, it alone can be pressed, and closing it leaves nothing behind.
    void expect_to_close_with(const std::string& handler) {
        game.wait(1.4);
        EXPECT_FALSE(overlays.Whitening->is_shown());
        EXPECT_FALSE(overlays.Whitening_CharacterGet->is_shown());
        for (const auto& label : game.labels()) {
            EXPECT_TRUE(label.fits) << label.text;
        }
        // Each also accepts an empty list, so the check after the press matters: the screen's own
        // button has to be back, and alone.
        EXPECT_THAT(handlers(), Each("Reward_Text." + handler));
        game.press("Reward_Text." + handler);
        EXPECT_THAT(handlers(), ElementsAre("UserData.Around_Default"));
        EXPECT_FALSE(stage.Camera_Parent->is_shown());
        // The models and rays set up for an overlay have to be gone from the stage, not merely
        // hidden, or they would pile up from one reward to the next.
        EXPECT_TRUE(stage.object().find_all<platform::Animator>().empty());
        EXPECT_EQ(stage.object().find_below("Rays"), nullptr);
    }

    // The wait outlasts the reveal, during which no control answers, so the press of a following
    // call can land.
    void reveal_next() {
        game.press("Reward_Text.Open_Button");
        game.wait(1.2);
    }

    static auto shown_stars(const Reward_Text::Stars& stars) {
        return std::ranges::count_if(stars, [](auto star) { return star->is_shown(); });
    }

    // Declared first because members are initialised in order of declaration, and the three
    // references below are looked up in it.
    test::Game game{scene, {}, tables()};
    Reward_Text& overlays = game.find<Reward_Text>();
    Reward_FX& stage = game.find<Reward_FX>();
    Object& screen = game.object("Screen");
};

TEST_F(Overlays, ABoxGrantsEverythingFirstAndRevealsOnePrizeAPress) {
    game.set(keys::GetOrder, 7);
    overlays.Open_RandomBox("Mixed_11", screen);
    // Character_1 stands in two rows, so its copies add up to 1 + 2 = 3, yet the order counter
    // moves just once, from 7 to 8. No time has passed since the box was opened, so the prizes are
    // granted before the first reveal.
    const std::pair<const char*, int> granted[] = {
        {"Gold", 2},  {"Character_1_Own", 3},      {"Weapon_9_Own", 2},
        {"Prism", 7}, {"Character_1_GetOrder", 8}, {"GetOrder", 8}};
    for (const auto& [key, value] : granted) {
        EXPECT_EQ(game.save(key), SavedValue{value}) << key;
        // SavedValue compares the type it holds as well as the number: the local save keeps an
        // int, the cloud copy a 64-bit integer.
        EXPECT_EQ(game.cloud(key), SavedValue{std::int64_t{value}}) << key;
    }
    EXPECT_FALSE(game.saved(keys::Get_NewCard));
    EXPECT_TRUE(game.saved(keys::Achivement_Box11) && game.saved(keys::Achivement_Box1));
    EXPECT_FALSE(screen.is_shown());

    game.wait(1);
    EXPECT_TRUE(handlers().empty()) << "a reveal cannot be hurried";
    game.wait(0.2);
    EXPECT_EQ(texts("OpenItemName Resource_Count"), "Gold|2");
    EXPECT_TRUE(overlays.OpenNext->is_shown());
    EXPECT_FALSE(overlays.OpenItem_inGrid[1]->is_shown());
    reveal_next();
    EXPECT_TRUE(game.shows("_Character_1"));
    EXPECT_EQ(shown_stars(overlays.Star), 3);
    reveal_next();
    EXPECT_TRUE(overlays.Randombox_Frame->is_shown());
    // The weapon follows a card with three stars, so the stars of the previous prize have to be
    // cleared.
    EXPECT_EQ(shown_stars(overlays.Star), 0);
    reveal_next();
    reveal_next();
    // The box has five prizes. The first appears unprompted and four presses bring the others;
    // after that the same Open_Button closes the overlay.
    EXPECT_TRUE(overlays.Confirm_Ob->is_shown());
    expect_to_close_with("Open_Button");
    // The counter and the grid start afresh, otherwise the next box would begin in the middle of
    // this one.
    EXPECT_EQ(overlays.OpenCount, 0);
    EXPECT_TRUE(overlays.Open_Ob_Parent->children().empty());

    // The object passed in affects the amounts: opened from UI_MapScene, the same box adds 3000
    // gold instead of 2.
    overlays.Open_RandomBox("Mixed_11", game.object("UI_MapScene"));
    EXPECT_EQ(game.saved(keys::Gold), 2 + 3000) << "the lobby's boxes scale every group";
    // Closes in the middle of the first reveal, without any wait, and the screen must still become
    // usable.
    overlays.Close_BuyButton();
    EXPECT_TRUE(game.can_press("UserData.Around_Default"));
}

TEST_F(Overlays, ABoxThatKeepsNothingClosesAtOnce) {
    // The single row has probability 0, so no prize is kept and no overlay stays open, though the
    // opening still counts for the achievement.
    overlays.Open_RandomBox("Nothing_1", screen);
    EXPECT_THAT(handlers(), ElementsAre("UserData.Around_Default"));
    EXPECT_TRUE(game.saved(keys::Achivement_Box1));
    // The key has to be absent from the save, not stored as false.
    EXPECT_FALSE(game.save("Achivement_Box11"));
}

TEST_F(Overlays, ABrokenBoxGrantsNothingAndSaysSo) {
    for (const char* id : {"Missing", "Empty", "Wordy", "Weightless", "Stranger", "../Map"}) {
        const auto revision = game.engine().save().revision();
        EXPECT_FALSE(overlays.can_open_box(id));
        // Each reading of failures() is expected to yield just the reports since the last one: one
        // for the check here, then one for the attempt to open.
        EXPECT_THAT(game.failures(), ElementsAre(HasSubstr(id)));
        overlays.Open_RandomBox(id, screen);
        EXPECT_EQ(game.failures().size(), 1U);
        // An unchanged revision shows that nothing was written, not even the good first row.
        EXPECT_EQ(game.engine().save().revision(), revision);
        EXPECT_TRUE(game.shows("Box_Unavailable"));
        EXPECT_THAT(handlers(), ElementsAre("UserData.Around_Default"));
    }
}

TEST_F(Overlays, ANewCardIsGrantedOnceAndCountsItsSpareCopies) {
    game.set(keys::GetOrder, 7);
    game.call("Reward_Text.On_Character_Get", "Character_1");
    EXPECT_TRUE(game.saved(keys::Get_NewCard));
    EXPECT_EQ(shown_stars(overlays.Star_CharacterGet), 3);
    EXPECT_FALSE(overlays.CharacterAccumulate_Get->is_shown());
    expect_to_close_with("Close_Character_Get");

    // Cleared by hand so that a second copy, which is not a new card, can be seen to leave it
    // false.
    game.set(keys::Get_NewCard, false);
    game.call("Reward_Text.On_Character_Get", "Character_1");
    EXPECT_TRUE(game.shows("Spare copies +1"));
    EXPECT_FALSE(game.saved(keys::Get_NewCard));
    // The first copy took 7 + 1 = 8, and the second keeps that place.
    EXPECT_EQ(game.saved(keys::get_order("Character_1")), 8);
    EXPECT_EQ(game.cloud("Character_1_Own"), SavedValue{std::int64_t{2}});
}

TEST_F(Overlays, ACardShowsWhatItGainedOrGoesDark) {
    overlays.StatusManager->Make_Card_Info("Character_1");
    game.set(keys::smelting("Character_1"), 1);
    overlays.start(overlays.On_Character_Smelting("Character_1", 1));
    // CardStatus goes from 100 to 125 percent at level 1: HP 100 becomes 125 (+25), attack 40
    // becomes 50 (+10), accuracy 8 becomes 10 (+2) and healing 20 becomes 25 (+5).
    EXPECT_EQ(texts("CharacterLv_SmeltingLevel HP HP_UP DPS DPS_UP Accuracy Accuracy_UP PotionHeal "
                    "PotionHeal_UP"),
              "1|125|25|50|10|10|2|25|5");
    expect_to_close_with("Close_Character_Smelting");

    overlays.start(overlays.On_Character_Smelting_Fail("Character_1"));
    EXPECT_TRUE(game.shows("Reward_UpgradeFailed") && game.shows("_Character_1"));
    EXPECT_FALSE(stage.Camera_Parent->is_shown());
    expect_to_close_with("Close_Character_Smelting");
}

TEST_F(Overlays, AWeaponShowsWhatItGainedFailsOrArrives) {
    overlays.StatusManager->Make_Weapon_Info("Weapon_9");
    game.set(keys::smelting("Weapon_9"), 1);
    overlays.start(overlays.On_WeaponSmelting("Weapon_9", 1));
    // An AniSpeed of 800 gives 1000 / 800 = 1.25 strikes a second, and 120 percent of that is 1.5,
    // a gain of 0.25. Damage rises by a quarter, from 120 to 150.
    EXPECT_EQ(texts("WeaponSmeltingLevel WeaponDamage WeaponDamageUP AttackSpeed_Smelting "
                    "AttackSpeed_Smelting_UP WeaponSkillLevel"),
              "1|150|30|1.5t/s|0.25t/s|2");
    expect_to_close_with("Close_WeaponSmelting");

    overlays.start(overlays.On_Weapon_Get("Weapon_9", 12));
    EXPECT_EQ(texts("WeaponName WeaponLv"), "Test Sword|12");
    expect_to_close_with("Close_Weapon_Get");

    overlays.start(overlays.On_WeaponSmelting_Fail("Weapon_9"));
    expect_to_close_with("Close_WeaponSmelting");
    // The colour outlasts the overlay, so it can still be read after closing.
    EXPECT_EQ(stage.Reward_FX_Camera->background, Color::bytes(62, 0, 0));
}

TEST_F(Overlays, APetCheersOrCollapsesUnlessItIsSentAwayFirst) {
    const auto pet_state = [&] {
        return stage.object().find_downward<platform::Animator>()->state();
    };
    const int top_attack = overlays.Parser->Pet_Table[39].number("AttackPower") *
                           overlays.Parser->pet("Pet_0").number("AttackFactor") / 100;
    // Close to the largest 32-bit int, 2,147,483,647. The expected figures still come from row 39
    // of the pet table, so the count must neither overflow nor run past that row.
    game.set(keys::owned("Pet_0"), 2'000'000'000);
    overlays.start(overlays.On_PetEvolution("Pet_0", 1));
    // PetSkillBeforeAP shows the attack after evolving and PetSkillCurAP the gain. With PetStatus
    // at 150 percent, an attack of 200 would show 300 and 100.
    EXPECT_EQ(texts("PetEvolutionLevel_Cur PetSkillBeforeLevel_2 PetSkillBeforeAP PetSkillCurAP"),
              fmt::format("+1|Lv. 2|{}|{}", top_attack * 3 / 2, top_attack / 2));
    game.wait(0.4);
    EXPECT_EQ(pet_state(), "attack");
    expect_to_close_with("Close_PetEvolution");

    overlays.start(overlays.On_PetEvolution_Fail("Pet_0"));
    game.wait(0.4);
    EXPECT_EQ(pet_state(), "die");
    expect_to_close_with("Close_PetEvolution");

    // Closed before its flash has run, the overlay must not carry on and light the screen
    // afterwards.
    overlays.start(overlays.On_PetEvolution("Pet_0", 1));
    game.press("Reward_Text.Close_PetEvolution");
    game.wait(0.4);
    EXPECT_FALSE(overlays.Whitening->is_shown());
}

/// Stands in for the screens that react to an overlay's closing.
struct Listener : Behaviour {
    static void describe(Description<Listener> type) {
        DECLARE(type, Clear_Stage, Set_Status, Rebuild_List);
    }
    void Clear_Stage() { heard += "Clear_Stage"; }
    void Set_Status() { heard += "Set_Status"; }
    void Rebuild_List() { heard += "Rebuild_List"; }
    // Messages are appended, so one sent twice would read "Clear_StageClear_Stage" and fail the
    // comparison.
    std::string heard;
};

TEST(OverlayClosing, TellsTheScreenBeneath) {
    test::Sandbox sandbox{R"(<GlobalManager name="GlobalManager"/>
                             <Repeat values="GameManager PopUp_CharacterInfo Weapon_Inven Pet_Root">
                               <Listener name="${value}"/>
                             </Repeat>)",
                          {},
                          [](platform::Registry& registry) { registry.add<Listener>(); }};
    const std::array<const char*, 3> cases[] = {
        {"Close_Character_Get", "GameManager", "Clear_Stage"},
        {"Close_Character_Smelting", "PopUp_CharacterInfo", "Set_Status"},
        {"Close_WeaponSmelting", "Weapon_Inven", "Rebuild_List"},
        {"Close_PetEvolution", "Pet_Root", "Rebuild_List"}};
    for (const auto& [handler, screen, message] : cases) {
        // The handler is called with no overlay open: closing must send its message regardless of
        // what was on show.
        sandbox.get<Reward_Text>("Reward_Text").call(handler);
        EXPECT_EQ(sandbox.get<Listener>(screen).heard, message);
    }
}

}  // namespace
}  // namespace rewards_shops
