/*
 * Plays whole battles through the Battle helper and checks monster line-ups, opening talks, the
 * combo and charge attacks, and effects that remove themselves. A test first writes the save or
 * chooses a stage, because the line-up is made when the battle begins; it then acts through
 * presses or named calls and lets game time pass with wait or wait_until. Results are read from
 * labels, the save, and the live component fields that the helper hands out.
 */
#include "combat/infinity_attack.h"
#include "platform/render/label.h"
#include "support/battle.h"

namespace test {
namespace {

// Stages count from 0 as rows of Map_List, so 1 is the second row.
constexpr int stage_with_opening_talk = 1;
constexpr int stage_with_combo = 2;

TEST(LineUp, TakesAFloorsMonstersFromTheStoryAndHasNoModelInTheDailyDungeon) {
    Battle game;
    game.set(keys::GameMode, "Tower");
    game.set(keys::Current_Tower_Map_Index, 3);
    game.begin();
    // The saved floor counts from 1 and the table from 0, so floor 3 is row 2. Its MonsterRefer
    // gives the story row that lends the common monsters, while the boss in slot 8 is the floor's
    // own.
    const core::Row& floor = game.tables().Map_Tower_List[2];
    const core::Row& borrowed = game.tables().Map_List[floor.number("MonsterRefer")];
    EXPECT_EQ(game.enemy().CharacterID[7], borrowed.text("TreshMon7"));
    EXPECT_EQ(game.enemy().CharacterID[8], floor.text("BossMonster"));
    EXPECT_TRUE(game.enemy().Enemy_3D[4]);
    EXPECT_TRUE(game.shows("TOWER 3"));
    EXPECT_TRUE(game.shows("1 / 8"));

    game.set(keys::GameMode, "DailyDungeon");
    game.begin();
    EXPECT_FALSE(game.enemy().Enemy_3D[4]);
    EXPECT_FALSE(game.get("MainUI.Stage_Label").text().starts_with("TOWER"));
}

TEST(LineUp, StaysEmptyWhenTheSaveNamesNoMode) {
    Battle game;
    // No mode has this name; the daily mode is called DailyDungeon. Exactly one failure may be
    // reported, and it has to quote the name.
    game.set(keys::GameMode, "Daily");
    game.load("Combat");
    EXPECT_THAT(game.failures(), testing::ElementsAre(testing::HasSubstr("\"Daily\"")));
    EXPECT_THAT(game.enemy().CharacterID, testing::Each(""));
}

TEST(LineUp, EveryStoryStageCanBeGoneThroughWithItsTalksModelsAndTaming) {
    Battle game{{.fps = 10}};
    for (int stage = 0; stage < game.tables().Map_List.size(); ++stage) {
        SCOPED_TRACE(stage);
        game.choose_stage(stage);
        game.begin();
        game.calm_monsters();
        game.win();
        BattlePlayer player{game, {.boss = Tactics::Boss::Finish, .attacks = false}};
        // The condition runs again and again during play, so it also checks that each label then
        // showing fits.
        player.play_until([&] {
            for (const playtest::ShownLabel& label : game.labels()) {
                EXPECT_TRUE(label.fits) << label.text;
            }
            return game.can_press("GameManager.Go_Lobby");
        });
        EXPECT_EQ(game.stage().Current_TimeInStage, game.stage().mm + 1);
    }
    // One Battle, and so one save, serves all stages. A catch adds one to this count, and the
    // whole story comes to two catches for each pet.
    EXPECT_EQ(game.saved(keys::TimingCountPet_BestRecord), 2 * game.tables().Pet_Base.size());
}

TEST(Talk, HoldsBackTheFirstMonsterAndLetsTheFirstLineBeRead) {
    Battle game;
    game.choose_stage(stage_with_opening_talk);
    game.load("Combat");
    const auto can_go_on = [&] { return game.can_press("Stage.Press_Conversation"); };
    EXPECT_NEAR(game.wait_until(can_go_on), 2.3, 0.1);

    // The loop walks a copy, so it does not depend on what a press does to the stage's own list.
    for (const std::string& line : std::vector{game.stage().Conversation_Count.front()}) {
        game.wait_until(can_go_on, 0.1);
        EXPECT_TRUE(game.shows("_" + line));
        EXPECT_FALSE(game.enemy().Live);
        game.press("Stage.Press_Conversation");
    }
    EXPECT_TRUE(game.manager().is_running());
    EXPECT_EQ(game.enemy().EnemyOrder, 1);
}

TEST(Combo, PaysThreeHitsATapAndOneMoreAndThrowsCoinsMeanwhile) {
    Battle game;
    game.choose_stage(stage_with_combo);
    game.begin();
    game.calm_monsters();
    game.figures().Enemy_Current_HP = 100'000;
    auto& combo = game.find<combat::InfinityAttack>();
    game.wait_until([&] { return combo.InfinityAttack_Time; });
    for (int taps = 0; taps < 4; ++taps) {
        game.press("InfinityAttack.SkillAction");
    }
    game.set(keys::Potion, 0);
    game.press("MainUI.Potion");
    EXPECT_FALSE(game.shows("Not Enough Potion"));
    game.wait_until([&] { return combo.OnInfiniteAttackTime; }, 5);
    EXPECT_FALSE(game.can_press("InfinityAttack.SkillAction"));
    game.wait_until([&] { return !combo.OnInfiniteAttackTime; });
    // Four taps pay three hits each and one more is added: 4 × 3 + 1 = 13.
    EXPECT_EQ(game.manager().PC_DamageTotal, 13 * combo.IA_Score);

    game.wait(1);
    const std::size_t objects = game.stats().objects;
    const std::size_t markers = combo.Coin_Parent->children().size();
    // Zeroed so that the sum below comes from this one blow: two coins, each worth 30 plus the
    // tap's gold.
    game.manager().GetGoldInStage = 0;
    combo.OnInfiniteAttackTime = true;
    game.enemy().ButtonOnDamage();
    EXPECT_EQ(game.manager().GetGoldInStage, 2 * (30 + game.figures().GoldPerTap_Final));
    EXPECT_EQ(combo.Coin_Parent->children().size(), markers + 2);
    game.wait(2);
    EXPECT_EQ(game.stats().objects, objects) << "coins and pop-ups clear themselves away";
}

TEST(TapCharge, LightsRunesWhileTheAttackIsHeldAndEndsInAComboTap) {
    Battle game;
    game.begin();
    game.calm_monsters();
    auto& combo = game.find<combat::InfinityAttack>();
    const int score = combo.IA_Score;
    game.call("InfinityAttack.Start_IA");
    game.down({360, 560});
    game.wait(0.75);
    game.up();
    // Three steps of 20 fit into 0.75 s, and the runes keep step with them: index 2 is lit, index
    // 3 is not.
    EXPECT_EQ(combo.IA_Score, score + 3 * 20);
    EXPECT_TRUE(combo.Rune[2]->is_shown());
    EXPECT_FALSE(combo.Rune[3]->is_shown());

    game.wait_until([&] { return !combo.IA_IE; }, combo.IA_Time);
    EXPECT_EQ(combo.ComboCount, 1);
    EXPECT_EQ(game.figures().Enemy_Current_HP, 1);
    game.call("InfinityAttack.Start_IA");
    EXPECT_EQ(game.manager().onbutton, combat::OnButton::On) << "a second charge would never end";
}

TEST(PopUps, PopShrinkAndFadeOrRiseAndLeaveByThemselves) {
    Game game{R"(<Object name="Pop"><Countertext_VFX This="@./Number" Scale="2"/>
                   <Label name="Number" text="7"/></Object>
                 <Object name="Rising" at="0 0"><Enemy_Damaged MoveSpeed="100" DestroyTme="0.8"/></Object>
                 <Object name="Still" at="0 0"><Enemy_Damaged MoveSpeed="0" DestroyTme="0.8"/></Object>
                 <Object name="Remover"><Destroy_ObjectThis DestroyTime="0.5" This="@Removed"/></Object>
                 <Object name="Removed"/>)"};
    // A Ref turns false once its object is destroyed, which a plain reference could not tell.
    const platform::Ref<platform::Object> number = game.object("Number");
    const platform::Ref<platform::Object> rising = game.object("Rising");
    const platform::Ref<platform::Object> still = game.object("Still");
    const platform::Ref<platform::Object> removed = game.object("Removed");
    const auto alpha = [&] { return number->get<platform::Label>().color.a; };

    game.wait(0.02);
    EXPECT_EQ(number->scale(), platform::Vec3{2});
    game.wait(0.25);
    EXPECT_NEAR(number->scale().x, 2 * 3.335, 0.01);
    EXPECT_EQ(number->scale().z, 1);
    EXPECT_GT(alpha(), 0.5f);

    game.wait(0.25);
    EXPECT_FALSE(removed);
    EXPECT_TRUE(game.object("Remover").is_shown()) << "it removes the other object, not itself";
    // 0.02 + 0.25 + 0.25 = 0.52 s have passed, so at 100 a second the object stands at 52; the
    // removal set for 0.5 s is due and those set for 0.8 s are not.
    EXPECT_NEAR(rising->position().y, 52, 3);
    EXPECT_EQ(still->position(), platform::Vec3{0});

    game.wait(0.3);
    EXPECT_LE(alpha(), 0.001f);
    EXPECT_FALSE(rising);
    EXPECT_FALSE(still);
}

TEST(SpareEffects, ShowAndThenClearThemselvesAway) {
    Battle game;
    game.begin();
    game.calm_monsters();
    // Effects of the battle's start have to be gone before the count is taken, or the later
    // comparison would fail.
    game.wait(4);
    const std::size_t objects = game.stats().objects;

    game.call("InfinityAttack.Skill_1_FX_SetActive");
    game.call("EndFx.EndFXShot");
    game.call("GameManager.Do_BossSound");
    game.display().Damage_UI_Start_Card(4, 4321);
    game.display().Counter_UI_Start(1234, true);
    game.wait(0.2);
    for (const char* name : {"Comet(Clone)", "CometBlast(Clone)", "Flash(Clone)", "BossSound"}) {
        EXPECT_TRUE(game.engine().find(name)) << name;
    }
    EXPECT_TRUE(game.shows("4321"));
    EXPECT_TRUE(game.shows("1234"));

    game.wait(3);
    EXPECT_EQ(game.stats().objects, objects);
    // This object is not destroyed like the copies: it hides and stays in the scene.
    EXPECT_FALSE(game.manager().BossSound->is_shown());

    game.call("GameManager.ShowAd");
    game.wait(0.2);
    EXPECT_FALSE(game.can_press("MainUI.Potion")) << "the advert covers the battle";
}

}  // namespace
}  // namespace test
