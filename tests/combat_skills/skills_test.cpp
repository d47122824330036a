/*
 * Checks when skills fire, what their results do to the figures, and how deck cards attack.
 * SkillBattle prepares a battle with a monster that has a million hit points and holds still, and
 * with an empty skill in slot 0, which many tests fill with the trigger and result they study.
 * Damage is measured as hit points missing from that fixed amount, and chance is removed by
 * queuing rolls. Final figures are worked out again from bases and raises as frames run, so many
 * tests depend on whether a frame has passed between a change and its check.
 */
#include "combat/infinity_attack.h"
#include "combat_skills/card_manager.h"
#include "combat_skills/character_icon.h"
#include "combat_skills/skill_manager.h"
#include "platform/render/label.h"
#include "platform/scene/registry.h"
#include "platform/widgets/bar.h"
#include "support/battle.h"

namespace test {
namespace {

using combat_skills::SkillManager;
using Figures = core::StatusManager;

/// A battle against a monster that neither attacks nor dies, with no skill in the weapon's slot.
class SkillBattle : public Battle {
public:
    static constexpr int monster_hit_points = 1'000'000;

    // Cards and pets are chosen before this call, since the battle takes them in as it loads. The
    // closing frame brings the final figures into line with the changed bases.
    void begin() {
        choose_stage(3);
        Battle::begin();
        wait(0.5);
        calm_monsters();
        // A hit is critical when its roll is at most this threshold, so 0 rules out criticals for
        // rolls from 1 up.
        enemy().Critical_Threshold = 0;
        figures().EnemyMaxHP_Base = figures().Enemy_Current_HP = monster_hit_points;
        give_weapon_skill("", "");
        frame();
    }

    // Fills slot 0 with a skill that has no further condition and a chance of 1000 in 1000. The
    // active mark is cleared so that the new skill does not start out as a running one. Call it
    // after begin, which empties the slot.
    void give_weapon_skill(const char* trigger, const char* result, int value = 0, float time = 0) {
        SkillManager& all = skills();
        all.Trggier_Condition[0] = trigger;
        all.Value_Condition[0] = "None_Value_Condition";
        all.Condition_Probability[0] = 1000;
        all.Skill_Result[0] = result;
        all.Skill_Result_Value[0] = value;
        all.Skill_Result_Time[0] = time;
        all.Skill_Active[0] = false;
    }

    /// Puts the first character that has this in that column into the deck.
    std::string deal(int position, const char* column, const std::string& value) {
        // The first match in table order wins, so dealing the same value twice gives the same
        // character. A value that no row has ends in a failure, not in an empty id.
        for (const core::Row& row : tables().Character_Base_List) {
            if (row.text(column) == value) {
                set(keys::deck(position), row.text("CharacterID"));
                return row.text("CharacterID");
            }
        }
        platform::fail("no character has the {} {}", column, value);
    }

    // Stops the cards' own attacks, which would otherwise mix into the measured damage. It needs a
    // loaded battle.
    void hold_cards() { find<combat_skills::CardManager>().stop_all_routines(); }
    // Runs a result by its method name, as the skill table gives it, without trigger, condition or
    // roll.
    void result(const std::string& name, int value = 0) { skills().call(name, value); }
    // Returns the damage since the last call and refills the monster, so each reading stands
    // alone: 999,923 points left gives 77. A test that sets other hit points has to call it once
    // and drop the answer.
    int take_damage_dealt() {
        return monster_hit_points - std::exchange(figures().Enemy_Current_HP, monster_hit_points);
    }
    SkillManager& skills() const { return find<SkillManager>(); }
};

TEST(Skills, EachTriggerIsRaisedByItsActionAlone) {
    const std::vector<std::pair<const char*, void (*)(SkillBattle&)>> actions{
        {"WeaponAttack", [](SkillBattle& game) { game.enemy().ButtonOnDamage(); }},
        {"EnemyAttack", [](SkillBattle& game) { game.enemy().Attack_PC(); }},
        {"PotionUse",
         [](SkillBattle& game) {
             game.display().Potion_On = true;
             game.display().Potion();
         }},
        {"Pet_Use",
         [](SkillBattle& game) {
             game.display().Pet_Use = false;
             game.display().Pet_Button();
         }},
        {"TheHeroAttack", [](SkillBattle& game) { game.skills().Attack(0); }},
    };
    SkillBattle game;
    game.set(keys::Pet_Equip, "Pet_0");
    game.begin();
    // Each of the five triggers is tried against each of the five actions, 25 pairs, of which only
    // the five matching ones may set Evade_On. Exchanging the flag for false keeps one pair from
    // answering for the next.
    for (const auto& [trigger, unused] : actions) {
        for (const auto& [raised, act] : actions) {
            game.give_weapon_skill(trigger, "Evade_Time_Result");
            act(game);
            EXPECT_EQ(std::exchange(game.skills().Evade_On, false), trigger == raised)
                << trigger << " on " << raised;
        }
    }
}

TEST(Skills, OnlyACriticalHitRaisesItsTrigger) {
    SkillBattle game;
    game.begin();
    game.enemy().Critical_Threshold = 5;
    game.give_weapon_skill("PC_Critical", "Evade_Time_Result");
    for (const int critical_roll : {6, 5}) {
        game.rolls({1, critical_roll});
        game.enemy().ButtonOnDamage();
        EXPECT_EQ(game.skills().Evade_On, critical_roll == 5);
    }
}

TEST(Skills, ASurvivalSkillCheatsDeathOnce) {
    SkillBattle game;
    game.deal(0, "BaseSkill", "Skill_49");
    game.begin();
    // The first deadly blow leaves 1 hit point; the second, in the same battle, leaves 0 and
    // brings up the game-over object.
    for (const int left : {1, 0}) {
        game.figures().CurHP = -35;
        game.frame();
        EXPECT_EQ(game.figures().CurHP, left);
        EXPECT_EQ(game.manager().GameOver->is_shown(), left == 0);
    }
}

TEST(Skills, ConditionsIncludeTheirThresholds) {
    SkillBattle game;
    game.begin();
    Figures& figures = game.figures();
    // Thresholds are thousandths of the maximum: 300 of 1000 is 300 and 1400 of 2000 is 700. No
    // frame may run before the checks, since it would work the final figures out anew.
    figures.CurHP = 300;
    figures.MaxHP_Final = 1000;
    figures.Enemy_Current_HP = 1400;
    figures.EnemyMaxHP_Final = 2000;
    for (const auto& [condition, threshold, holds] :
         {std::tuple{"None_Value_Condition", 0, true},
          {"Unknown", 0, false},
          {"", 0, false},
          {"PCHP_High_ValueCondition", 300, true},
          {"PCHP_High_ValueCondition", 301, false},
          {"PCHP_Low_ValueCondition", 300, true},
          {"PCHP_Low_ValueCondition", 299, false},
          {"EnemyHP_High_ValueCondition", 700, true},
          {"EnemyHP_High_ValueCondition", 701, false},
          {"EnemyHP_Low_ValueCondition", 700, true},
          {"EnemyHP_Low_ValueCondition", 699, false},
          {"InfinityAttack_ValueCondition", 0, false}}) {
        EXPECT_EQ(game.skills().Check_Value_Condition(condition, threshold), holds)
            << condition << ' ' << threshold;
    }
    game.find<combat::InfinityAttack>().Start_IA();
    EXPECT_TRUE(game.skills().Check_Value_Condition("InfinityAttack_ValueCondition", 0));
    // Without a maximum there is no share to compare, so even the widest low limit does not hold.
    figures.Enemy_Current_HP = figures.EnemyMaxHP_Final = 0;
    EXPECT_FALSE(game.skills().Check_Value_Condition("EnemyHP_Low_ValueCondition", 1000));
}

TEST(Skills, ATimedSkillFiresOnItsRollAndEndsOnTime) {
    SkillBattle game;
    game.begin();
    game.give_weapon_skill("WeaponAttack", "DamageIncrease_Time_Result", 250, 2);
    game.skills().Condition_Probability[0] = 500;
    // With a chance of 500, a roll of 501 fails and 500 still passes.
    for (const auto& [roll, increase] : {std::pair{501, 0}, {500, 250}}) {
        game.rolls({roll});
        game.skills().Check_Trigger("WeaponAttack");
        EXPECT_EQ(game.figures().DamageIncrease, increase);
    }
    game.wait(1.9);
    EXPECT_EQ(game.figures().DamageIncrease, 250);
    EXPECT_TRUE(game.skills().BuffSkillIcon[0]->is_shown());
    game.wait(0.2);
    EXPECT_EQ(game.figures().DamageIncrease, 0);
    EXPECT_FALSE(game.skills().BuffSkillIcon[0]->is_shown());
}

TEST(Skills, APassiveSkillLastsOneDurationLongerThanItsConditionAndIsAnnouncedOnce) {
    SkillBattle game;
    game.set(keys::skill_level(game.deal(2, "BaseSkill", "Skill_47")), 3);
    game.begin();
    const auto banner_is_in = [&] { return game.object("SkillBanner").position().x > -400; };
    for (const bool announced : {true, false}) {
        game.figures().CurHP = 1;
        game.wait(2);
        EXPECT_EQ(game.figures().DamageReduce, 350);
        EXPECT_EQ(banner_is_in(), announced);
        EXPECT_THAT(game.skills().SkillDescription->text(), testing::HasSubstr("35%"));

        // A passive skill is renewed while its condition holds, so after healing the last renewal
        // still runs for about a second: the reduction stands at 0.9 s and is gone at 1.9 s.
        game.figures().CurHP = game.figures().MaxHP_Final;
        game.wait(0.9);
        EXPECT_EQ(game.figures().DamageReduce, 350);
        game.wait(1);
        EXPECT_EQ(game.figures().DamageReduce, 0);
    }
}

TEST(Skills, APetsSkillsTakeItsUpgradeStepAsTheirLevel) {
    SkillBattle game;
    game.set(keys::Pet_Equip, "Pet_1");
    game.begin();
    EXPECT_EQ(game.figures().GoldPerTap_Buff_RateNuber, 125);
    game.press("MainUI.Pet_Button");
    EXPECT_EQ(game.figures().WeaponAttackPower_Buff_RateNuber, 360);
}

TEST(Skills, OnlyTheAttackingCardAnswersAndItsOwnBlowIsRaised) {
    SkillBattle game;
    game.deal(0, "BaseSkill", "Skill_52");
    game.deal(1, "BaseSkill", "Skill_51");
    game.begin();
    game.hold_cards();
    const int attack = game.figures().AttackPower_Card[1];
    // Rolls of 1 pass any chance above 0, so card 0's skill cannot stay silent through bad luck;
    // it has to be left out because card 1 is the one attacking.
    game.rolls({1, 1});
    game.skills().Attack(1);
    EXPECT_NEAR(game.take_damage_dealt(), attack * 1.6, 1);
    EXPECT_EQ(game.figures().WeaponAttackPower_Buff_RateNuber, 0);
    game.frame();
    EXPECT_EQ(game.figures().Card_AttackPower_Final[1], attack);
}

TEST(SkillResults, TheStrongestRaiseOfAFigureHoldsAndATriggerLastsOneAction) {
    SkillBattle game;
    game.deal(0, "BaseSkill", "Skill_49");
    game.begin();
    game.hold_cards();
    Figures& figures = game.figures();
    // A tolerance of 1 is used below, so the figure is made large enough for a raise of 30% to
    // stand out.
    figures.GoldPerTap_Base = 1000;
    // The speed figure falls as the weapon gets faster, so its reciprocal is read to let it rise
    // like the others.
    const std::vector<std::pair<std::string, std::function<double()>>> finals{
        {"PC_MaxHP", [&] { return figures.MaxHP_Final; }},
        {"PC_Attack", [&] { return figures.WeaponAttackPower_Final; }},
        {"WeaponSpeed", [&] { return 1000 / figures.WeaponSpeed_Final; }},
        {"Hero_Attack", [&] { return figures.Card_AttackPower_Final[0]; }},
        {"PotionHeal", [&] { return figures.PotionHeal_Final; }},
        {"Accuracy", [&] { return figures.Accuracy_Final; }},
        {"GoldPerTap", [&] { return figures.GoldPerTap_Final; }},
        {"Luck", [&] { return figures.Luck_Final; }},
    };
    game.frame();
    for (const auto& [figure, read] : finals) {
        const double plain = read();
        ASSERT_GE(plain, 10) << figure;
        // The rows build on each other. A rate of 300 gives × 1.3 and holds against a weaker 100;
        // a trigger of 900 gives × 1.9 until the next frame returns to the timed 1.3; the stop
        // then returns to 1.0. Reordering them changes the expected factors.
        for (const auto& [result, rate, at_once, next_frame] :
             {std::tuple{"_Time_Result", 300, 1.3, 1.3},
              {"_Time_Result", 100, 1.3, 1.3},
              {"_Trigger_Result", 100, 1.3, 1.3},
              {"_Trigger_Result", 900, 1.9, 1.3},
              {"_Time_Result_Stop", 0, 1.0, 1.0}}) {
            SCOPED_TRACE(figure + result + ' ' + std::to_string(rate));
            game.result(figure + result, rate);
            EXPECT_NEAR(read(), plain * at_once, 1);
            game.frame();
            EXPECT_NEAR(read(), plain * next_frame, 1);
        }
    }
}

TEST(SkillResults, HealingProtectionAndDamage) {
    SkillBattle game;
    game.begin();
    Figures& figures = game.figures();
    figures.CurHP = 100;
    game.result("PC_CurHP_Trigger_Result", 50);
    EXPECT_EQ(figures.CurHP, 150);
    game.result("PC_CurHP_Trigger_Result", 500);
    EXPECT_EQ(figures.CurHP, 256);

    // Equal limits take chance out of the blow. The cases below run in order: the weaker 250 does
    // not replace 500, and the reduction outlasts the evasion, so stopping the evasion brings back
    // a loss of 50.
    figures.Enemy_AttackPower_Min_Final = figures.Enemy_AttackPower_Max_Final = 100;
    for (const auto& [result, value, loss] : {std::tuple{"DamageReduce_Time_Result", 500, 50},
                                              {"DamageReduce_Time_Result", 250, 50},
                                              {"Evade_Time_Result", 0, 0},
                                              {"Evade_Time_Result_Stop", 0, 50},
                                              {"DamageReduce_Time_Result_Stop", 0, 100}}) {
        figures.CurHP = 256;
        game.result(result, value);
        game.enemy().Attack_PC();
        EXPECT_EQ(256 - figures.CurHP, loss) << result;
    }

    game.result("Damage_Trigger_Result", 77);
    EXPECT_EQ(game.take_damage_dealt(), 77);
    // A tenth is 200,000,000.5 and 200,000,000 is taken. Multiplying by 100 first would leave the
    // range of a 32-bit int.
    figures.Enemy_Current_HP = 2'000'000'005;
    game.result("DamagePercent_Trigger_Result", 100);
    EXPECT_EQ(figures.Enemy_Current_HP, 1'800'000'005);

    game.take_damage_dealt();
    figures.EnemyDefence_Base = 5;
    figures.Require_Accuracy = 0;
    game.frame();
    game.give_weapon_skill("WeaponAttack", "Damage_Ignore_EnemyDefence_Trigger_Result");
    game.enemy().ButtonOnDamage();
    EXPECT_EQ(game.take_damage_dealt(), figures.WeaponAttackPower_Final);
    game.frame();
    EXPECT_EQ(figures.EnemyDefence_Final, 5);
}

TEST(SkillResults, ACancelledWindUpNeverStrikes) {
    for (const auto& [result, damage] :
         {std::pair{"CancelEnemyAttack_Trigger_Result", 0}, {"Pet_Cancel_EnemyAttack", 353}}) {
        SkillBattle game;
        game.begin();
        game.figures().WeaponAttack_Base = 101;
        game.call("Enemy_New.Attack_PC_Co");
        game.wait(1);
        // The wind-up has to be under way here, or there would be nothing to cancel.
        ASSERT_GT(game.display().Enemy_AttackBar->value(), 0);
        game.result(result);
        game.wait(2);
        EXPECT_EQ(game.figures().CurHP, game.figures().MaxHP_Final) << result;
        EXPECT_EQ(game.take_damage_dealt(), damage) << result;
    }
}

TEST(SkillResults, ACriticalRaiseEndsTenSecondsAfterItsFirstStart) {
    SkillBattle game;
    game.begin();
    Figures& figures = game.figures();
    figures.Critical_Weapon = 2;
    figures.Critical_Weapon_Level = 1;
    game.result("Critical_Trigger_Result", 9);
    // With a base of 2 and level 1, a raise of n gives 2 × (1 + n): 9 gives 20, 4 gives 10 and
    // none gives 2.
    EXPECT_EQ(figures.Critical_Final, 20);
    EXPECT_EQ(figures.Critical_Buff_ActualNumber, 0);

    game.result("Critical_Time_Result", 4);
    game.wait(4);
    game.result("Critical_Time_Result", 3);
    // The second, weaker raise starts at 4 s. At 9.9 s the first still stands, and at 10.1 s both
    // are over, so the later start adds no time.
    game.wait(5.9);
    EXPECT_EQ(figures.Critical_Final, 10);
    game.wait(0.2);
    EXPECT_EQ(figures.Critical_Final, 2);
}

TEST(SkillResults, NoneOutlivesItsBattle) {
    // Member pointers let each field be read from the figures that are current after the reload.
    const std::vector<std::pair<std::string, int Figures::*>> timed{
        {"PC_MaxHP", &Figures::MaxHP_Buff_RateNuber},
        {"Luck", &Figures::Luck_Buff_RateNuber},
        {"DamageReduce", &Figures::DamageReduce},
        {"DamageIncrease", &Figures::DamageIncrease},
        {"Critical", &Figures::Critical_Buff_ActualNumber},
    };
    SkillBattle game;
    game.begin();
    for (const auto& [name, field] : timed) {
        game.result(name + "_Time_Result", 300);
        ASSERT_EQ(game.figures().*field, 300) << name;
    }
    game.load("Combat");
    for (const auto& [name, field] : timed) {
        EXPECT_EQ(game.figures().*field, 0) << name;
    }
}

TEST(SkillResults, TheTableNamesOnlyWhatExists) {
    SkillBattle game;
    game.begin();
    for (const core::Row& skill : game.tables().Skill_List) {
        for (const char* column : {"Value_Condition", "Result"}) {
            // Conditions and results are called by name, so a misspelt table entry would otherwise
            // show only when its skill fires.
            EXPECT_TRUE(game.skills().type().find_method(skill.text(column))) << skill.text(column);
        }
    }
    for (const core::Row& character : game.tables().Character_Base_List) {
        game.engine().load_template("Skill_FX/" + character.text("FX_ObjectType"));
    }
}

TEST(Deck, EachFormOfAttackKeepsItsOwnPaceAndRestsInAPause) {
    for (const auto& [form, gap_over_cool_down] :
         {std::pair{"Stand", -0.4}, {"Bullet", -1.9}, {"Blast", 0.6}}) {
        SCOPED_TRACE(form);
        SkillBattle game;
        game.deal(1, "FX_MoveType", form);
        game.begin();
        auto& deck = game.find<combat_skills::CardManager>();
        game.skills().Trggier_Condition.fill("");
        game.hold_cards();
        deck.CoolTime[1] = 5;
        deck.start("Dec_co", 1);

        const auto next_blow = [&] {
            // Each look also refills the monster, so one blow is counted once.
            return game.wait_until([&] { return game.take_damage_dealt() > 0; });
        };
        // The first wait starts in the middle of an attack's course and is left out of the
        // average.
        next_blow();
        double total = 0;
        constexpr int blows = 20;
        for (int blow = 0; blow < blows; ++blow) {
            total += next_blow();
            EXPECT_EQ(deck.Target[1]->position(), deck.Aim[1]->position());
            EXPECT_TRUE(deck.FXX[1]->is_shown());
        }
        EXPECT_NEAR(total / blows, 5 + gap_over_cool_down, 0.4);

        game.manager().pause();
        for (int second = 0; second < 12; ++second) {
            game.wait(1);
            // An attack already begun gets 3 s to finish; after that the card must stay at its
            // base for longer than a whole cool-down.
            EXPECT_TRUE(second < 3 || deck.Target[1]->position() == deck.Base[1]->position());
        }
        EXPECT_FALSE(deck.FXX[1]);
    }
}

TEST(Deck, TheSpareAttacksDealTheBaseFigureAtOnceOrInFourParts) {
    SkillBattle game;
    game.begin();
    game.figures().AttackPower_Card[2] = 103;
    game.skills().SkillPower[2] = 7;
    game.call("SkillManager.Heal", 2);
    EXPECT_EQ(game.take_damage_dealt(), 103);

    game.call("SkillManager.Dot", 2);
    game.wait(1.2);
    // 103 in four whole parts is 25 each: three have landed by 1.2 s, the last follows, and the
    // remainder of 3 is lost.
    EXPECT_EQ(game.take_damage_dealt(), 75);
    game.wait(2);
    EXPECT_EQ(game.take_damage_dealt(), 25);

    game.skills().start(game.skills().Dot(2, 0, 0));
    game.wait(3);
    // 28 is four parts of 7, the SkillPower set above.
    EXPECT_EQ(game.take_damage_dealt(), 28);
}

TEST(Deck, ALobbyCardOpensTheCollection) {
    Game game{R"(<Object name="Card" use="deck_card" lobby="true" collection="@Collection"/>
                 <Object name="Collection" shown="false"/>)"};
    game.frame();
    game.press("CharacterIcon_Templet.Press_InCombatIntroScene");
    EXPECT_TRUE(game.object("Collection").is_shown());
}

}  // namespace
}  // namespace test
