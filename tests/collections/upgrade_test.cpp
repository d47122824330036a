/*
 * Tests the upgrade by chance that heroes, weapons and pets share. Each test runs once for every
 * entry of `owners`, which names the scene, handlers, labels and keys that differ. The fixture
 * opens the screen at a given step with a given amount of prism, fixes the draw, presses the
 * button and closes the overlay, so the tests need hardly any special cases.
 */
#include "collections/collection_screen.h"
#include "collector.h"
#include "platform/services/services.h"

namespace test {
namespace {

/// One of the three screens that roll for an upgrade.
struct Owner {
    std::string scene;
    std::string controller;
    std::string id;
    // Counts the upgrades won; its value is also sent to the leaderboard.
    platform::Key<int> counter;
    std::string leaderboard;
    std::string close;
    // Labels of the screen, and the overlay's for the same figure.
    std::string name, price, figure, new_figure, gain;
};

// GoogleTest finds this by its name and uses it for the test names as well, so scenes must be
// unique and made of letters, digits or underscores.
void PrintTo(const Owner& owner, std::ostream* out) {
    *out << owner.scene;
}

const Owner owners[] = {
    {"Team", "Popup_CharacterInfo", "Character_2", keys::CharacterWakeUPSum_BestRecord,
     "character_upgrades", "Close_Character_Smelting", "CharacterName", "SmeltingCost_T", "HP",
     "HP", "HP_UP"},
    {"Item", "Weapon_Inven", "Weapon_4", keys::WeaponEnchantSum_BestRecord, "weapon_upgrades",
     "Close_WeaponSmelting", "WeaponName", "Smelting_Cost_T", "AttackDamage", "WeaponDamage",
     "WeaponDamageUP"},
    {"Pet", "Pet_Inven", "Pet_3", keys::PetEvolutionSum_BestRecord, "pet_evolutions",
     "Close_PetEvolution", "PetName", "EvolutionCost_T", "AttackDamage", "PetSkillBeforeAP",
     "PetSkillCurAP"},
};

class Upgrade : public testing::TestWithParam<Owner> {
protected:
    // Stores the state first and loads the scene after, so a test may call it repeatedly for
    // independent cases.
    void open_at(int step, int prism) {
        game.own(owner.id);
        game.set(keys::smelting(owner.id), step);
        game.set(keys::Prism, prism);
        game.load(owner.scene);
        // Heroes are upgraded in their popup, which has to be opened first; row 2 is Character_2.
        if (owner.scene == "Team") {
            game.wait_for_grid();
            game.open_popup(2);
        }
    }

    // The draw is fixed before the press, which uses it up at once.
    void roll(int draw) {
        game.rolls({draw});
        game.press(owner.controller + ".Do_Smelting");
    }

    void close_overlay() {
        game.wait(1);
        game.press("Reward_Text." + owner.close);
    }

    std::string label(const std::string& field) {
        return game.text(owner.controller + '.' + field);
    }
    int step() const { return game.saved(keys::smelting(owner.id)); }

    const Owner& owner = GetParam();
    // Declared before `game`, which needs its path when it is built. Members are destroyed in
    // reverse, so the folder also outlives the game.
    TemporaryFolder save_folder;
    Collector game{{.save_folder = save_folder.path()}};
};

TEST_P(Upgrade, RefusesInOrderAndTakesNothing) {
    struct Case {
        bool online;
        int step, prism;
        const char* term;
    };
    // Several refusals apply at once, and the term shown tells which is checked first: the
    // network, then the last step, then the price. The last case is one prism short of 30.
    for (const Case& each : {Case{false, 10, 0, "You need to connect network"},
                             {false, 0, 30, "You need to connect network"},
                             {true, 10, 0, "AlreadyMaxLevel"},
                             {true, 0, 29, "NotEnoughPrism"}}) {
        open_at(each.step, each.prism);
        game.network(each.online);
        EXPECT_EQ(game.find<collections::UpgradeScreen>().OK_Internet(), each.online);
        game.press(owner.controller + ".Do_Smelting");
        EXPECT_TRUE(game.shows(each.term)) << each.term;
        EXPECT_EQ(game.saved(keys::Prism), each.prism);
        EXPECT_EQ(step(), each.step);
    }
}

TEST_P(Upgrade, LosesOneAboveTheOddsAndWinsAtThemUpToTheLastStep) {
    // Enough for exactly two tries at 400, one lost and one won.
    open_at(9, 800);
    EXPECT_EQ(label(owner.price), "400");
    // At step 9 a draw wins up to 300, so 301 is the closest miss. The price is taken all the
    // same.
    roll(301);
    EXPECT_EQ(game.saved(keys::Prism), 400);
    EXPECT_EQ(step(), 9);
    EXPECT_EQ(game.saved(owner.counter), 0);
    // A lost try sends no step to the cloud.
    EXPECT_FALSE(game.cloud(owner.id + "_Smelting"));
    game.wait(1);
    EXPECT_TRUE(game.shows("Reward_FailureComfort"));
    for (const playtest::Control& control : game.controls()) {
        EXPECT_EQ(control.handler, "Reward_Text." + owner.close);
    }
    close_overlay();
    EXPECT_EQ(label(owner.price), "400");

    roll(300);
    EXPECT_EQ(step(), 10);
    EXPECT_EQ(game.saved(owner.counter), 1);
    EXPECT_EQ(game.engine().services().game_service().best_score(owner.leaderboard), 1);
    // A win sends the prism left and the step reached together.
    EXPECT_EQ(game.cloud("Prism"), platform::SavedValue{std::int64_t{0}});
    EXPECT_EQ(game.cloud(owner.id + "_Smelting"), platform::SavedValue{std::int64_t{10}});
    close_overlay();
    EXPECT_EQ(label(owner.price), "0");
}

TEST_P(Upgrade, ShowsTheGainOverABlockedScreenAndRefreshesItOnClosing) {
    // A level-up leaves the figures of the deck's last card in the store.
    game.set(keys::deck(0), hero(59));
    // Pays for the level-up, which is there to leave another hero's figures behind; the gain shown
    // must still be that of the upgraded hero.
    game.set(keys::Gold, 10'000);
    open_at(2, 1000);
    if (owner.scene == "Team") {
        game.press("Popup_CharacterInfo.Do_LevelUp");
    }
    const int before = std::stoi(label(owner.figure));
    roll(1);
    // Checked both at once and after the overlay has had time to appear, so that no control
    // beneath it can be pressed in between.
    for (const double pause : {0.0, 1.5}) {
        game.wait(pause);
        for (const playtest::Control& control : game.controls()) {
            EXPECT_EQ(control.handler, "Reward_Text." + owner.close);
        }
    }
    const int after = std::stoi(game.text("Reward_Text." + owner.new_figure));
    EXPECT_GT(after, before);
    EXPECT_EQ(game.text("Reward_Text." + owner.gain), std::to_string(after - before));

    close_overlay();
    // The screen below takes over the raised figure once the overlay is closed.
    EXPECT_EQ(label(owner.figure), std::to_string(after));
    EXPECT_THAT(label(owner.name), testing::EndsWith(" +3"));
    EXPECT_EQ(label(owner.price), "100");
    EXPECT_TRUE(owner.scene == "Team" || game.shows("+3")) << "on the tile";
}

TEST_P(Upgrade, WritesThePriceAndTheStepToDiskTogether) {
    open_at(0, 30);
    // A frame passes before counting, so that a save still due from the preparation is not taken
    // for one of the roll.
    game.frame();
    const int commits = game.stats().save_commits;
    roll(999);
    // Price and step must share one commit; with two, a kill in between could take the prism
    // without giving the step.
    EXPECT_EQ(game.stats().save_commits, commits + 1);

    // The files as a kill would leave them.
    TemporaryFolder remains;
    std::filesystem::copy(save_folder.path(), remains.path());
    // A second game reads the copied files while the first still runs, so nothing saved on leaving
    // can help.
    const Game next_run{{.save_folder = remains.path()}};
    EXPECT_EQ(next_run.saved(keys::Prism), 0);
    EXPECT_EQ(next_run.saved(keys::smelting(owner.id)), 1);
}

INSTANTIATE_TEST_SUITE_P(Collections, Upgrade, testing::ValuesIn(owners),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace test
