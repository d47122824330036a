/*
 * Tests the exchange of blows within a battle: hits and card damage on the monster, its wind-ups
 * and skill, then potions, automatic items, the pet, the battle clock and rage. Sparring builds on
 * Battle and puts a chosen monster into a known state, so that damage can be expected to the
 * point. A test adjusts the figures after begin(), drives the fight by scripted rolls, direct
 * calls or waiting, and reads the hit points lost on either side.
 */
#include "combat_skills/skill_manager.h"
#include "combat_skills/weapon_icon.h"
#include "combat_skills/weapon_manager.h"
#include "platform/render/label.h"
#include "platform/widgets/bar.h"
#include "support/battle.h"

namespace test {
namespace {

/// A battle against a first monster that has a thousand hit points and waits to be told to strike.
struct Sparring : Battle {
    explicit Sparring(playtest::Options options = {}) : Battle(std::move(options)) {}

    // Hides Battle::begin() and calls it by name. The figures are written after skip_to(), so that
    // they hold for the monster of that slot. An attack of 101, being prime, makes rounding show
    // in the expected damage.
    void begin(int slot = 1) {
        set(keys::Clear_Normal_Map_Index, 0);
        Battle::begin();
        calm_monsters();
        skip_to(slot);
        figures().EnemyMaxHP_Base = 1000;
        figures().Enemy_Current_HP = 1000;
        figures().Enemy_AttackPower_Min = 101;
        figures().Enemy_AttackPower_Max = 101;
        frame();
    }

    // Counts from the 1000 that begin() sets, so a test that changes the hit points has to put
    // them back to 1000 before it relies on this.
    int damage_dealt() const { return 1000 - figures().Enemy_Current_HP; }
    int damage_taken() const { return figures().MaxHP_Final - figures().CurHP; }
    // Starts an attack directly and stays until its strike has landed, so that damage_taken() can
    // be read at once.
    void wind_up() {
        call("Enemy_New.Attack_PC_Co");
        wait(2);
    }
};

// At accuracy 80 a roll of 80 hits and 81 misses; a second roll of 5 is critical and 6 is not.
// Damage is 110 - 60 = 50, doubled by a critical, and still 1 for 50 - 60. A flat monster can be
// missed or block the weapon, while a model takes 1 on a miss and ignores the block. Even a miss
// pays 2 * 5 gold and spends a round.
TEST(WeaponHit, RollsAccuracyThenACriticalAndAlwaysPaysAndWearsTheWeapon) {
    constexpr int flat = 1;
    constexpr int model = 4;
    struct Case {
        int slot, attack;
        std::vector<int> rolls;
        const char* enemy_skill;
        int damage;
        const char* pop_up;
    };
    for (const Case& c : {
             Case{flat, 110, {80, 6}, "None", 50, "50"},
             Case{flat, 110, {80, 5}, "None", 100, "Battle_Critical"},
             Case{flat, 110, {81}, "None", 0, "Miss"},
             Case{flat, 50, {1, 99}, "None", 1, "1"},
             Case{flat, 110, {1, 99}, "NoWeaponDamage", 0, "DefenseWeapon"},
             Case{model, 110, {81}, "None", 1, nullptr},
             Case{model, 110, {1, 99}, "NoWeaponDamage", 50, nullptr},
         }) {
        SCOPED_TRACE(c.pop_up ? c.pop_up : "a model");
        Sparring game;
        game.begin(c.slot);
        core::StatusManager& figures = game.figures();
        figures.WeaponAttackPower_Final = c.attack;
        figures.EnemyDefence_Final = 60;
        figures.Accuracy_Final = 80;
        figures.GoldPerTap_Final = 5;
        figures.EnemySkill = c.enemy_skill;
        game.manager().GetGoldInStage = 0;
        game.find<combat_skills::SkillManager>().Trggier_Condition[0].clear();
        const auto& weapon = *game.manager().WeaponManager->WeaponIcon[0];

        game.rolls(c.rolls);
        game.enemy().ButtonOnDamage();

        EXPECT_EQ(game.damage_dealt(), c.damage);
        EXPECT_EQ(game.manager().PC_DamageTotal, c.damage);
        EXPECT_EQ(game.manager().GetGoldInStage, 10);
        EXPECT_EQ(weapon.CurAmmo, weapon.MaxAmmo - 1);
        EXPECT_TRUE(c.pop_up ? game.shows(c.pop_up) : !game.shows("Miss"));
    }
}

// The increase is in thousandths: 101 * 1.15 = 116.15, cut to 116. The monster is of the countered
// type in all three cases, yet only the tower doubles 101 to 202. Damaged() is called directly and
// pays no gold, unlike a tap.
TEST(Damage, IsRaisedBlockedAndDoubledByACounterOnlyInTheTower) {
    for (const auto& [mode, increase, enemy_skill, dealt] : {std::tuple{"Story", 150, "None", 116},
                                                             {"Story", 0, "NoCardDamage", 0},
                                                             {"Tower", 0, "None", 202}}) {
        Sparring game;
        game.set(keys::GameMode, mode);
        game.begin();
        const std::string& type = game.tables().weapon("Weapon_4").text("CounterType");
        for (const core::Row& monster : game.tables().Character_Base_List) {
            if (monster.text("CounterType") == type) {
                game.enemy().CharacterIndex[1] = monster.index();
            }
        }
        game.figures().DamageIncrease = increase;
        game.figures().EnemySkill = enemy_skill;

        game.enemy().Damaged(1, 101, "NormalAttack");

        EXPECT_EQ(game.damage_dealt(), dealt) << mode << " " << enemy_skill;
        EXPECT_EQ(game.manager().Card_DamageTotal, dealt);
        EXPECT_EQ(game.manager().GetGoldInStage, 0);
    }
}

TEST(Damage, ACounterFollowsTheMonsterAndTheModeFromHitToHit) {
    Sparring game;
    game.set(keys::GameMode, "Tower");
    game.begin();
    const std::string& type = game.tables().weapon("Weapon_4").text("CounterType");
    int countering = -1;
    int other = -1;
    for (const core::Row& monster : game.tables().Character_Base_List) {
        // Refers to whichever result this row belongs to; the first row of a kind fills it and
        // later ones leave it alone.
        int& kind = monster.text("CounterType") == type ? countering : other;
        kind = kind < 0 ? monster.index() : kind;
    }
    ASSERT_GE(countering, 0);
    ASSERT_GE(other, 0);
    using Change = void (*)(Sparring&, int countering, int other);
    // The order matters, since a step builds on the state left by those before it: leaving the
    // tower halves the damage while the countered monster is still in place.
    const std::tuple<const char*, Change, int> steps[] = {
        {"a monster that it counters",
         [](Sparring& game, int countering, int) { game.enemy().CharacterIndex[1] = countering; },
         202},
        {"another monster",
         [](Sparring& game, int, int other) { game.enemy().CharacterIndex[1] = other; }, 101},
        {"the first again",
         [](Sparring& game, int countering, int) { game.enemy().CharacterIndex[1] = countering; },
         202},
        {"out of the tower", [](Sparring& game, int, int) { game.set(keys::GameMode, "Story"); },
         101},
        {"back in the tower", [](Sparring& game, int, int) { game.set(keys::GameMode, "Tower"); },
         202},
        {"the next in line",
         [](Sparring& game, int, int other) {
             game.enemy().CharacterIndex[2] = other;
             game.enemy().EnemyOrder = 2;
         },
         101},
    };
    // The first pass strikes with no frame after the change, so a factor remembered until the next
    // frame would give the old damage.
    for (const bool with_frames : {false, true}) {
        for (const auto& [name, change, dealt] : steps) {
            change(game, countering, other);
            if (with_frames) {
                game.frame();
            }
            game.figures().DamageIncrease = 0;
            game.figures().Enemy_Current_HP = 1000;
            game.enemy().Damaged(1, 101, "NormalAttack");
            EXPECT_EQ(game.damage_dealt(), dealt) << name << (with_frames ? " after a frame" : "");
        }
        // The last step moved on to slot 2, but the first steps change the monster in slot 1.
        game.enemy().EnemyOrder = 1;
    }
}

TEST(WindUp, StrikesExactlyOnceAtAnyFrameRate) {
    for (const int fps : {7, 30, 50, 60, 144, 240}) {
        Sparring game{{.fps = fps}};
        game.begin();
        // At a strength of 1 the damage taken equals the number of strikes, so a missed or a
        // doubled one shows.
        game.figures().Enemy_AttackPower_Min = game.figures().Enemy_AttackPower_Max = 1;
        game.figures().Enemy_CoolTime = 2;
        for (int wind_ups = 1; wind_ups <= 12; ++wind_ups) {
            game.wait_until([&] { return game.enemy().Enemy_AttackReady; });
            game.wait_until([&] { return !game.enemy().Enemy_AttackReady; });
            ASSERT_EQ(game.damage_taken(), wind_ups) << fps << " frames a second";
            ASSERT_EQ(game.display().Enemy_AttackBar->value(), 0);
        }
    }
}

TEST(WindUp, ComesOnceACoolDownButNotInTheBattlesFirstTwoSeconds) {
    Sparring game;
    game.begin();
    game.figures().Enemy_AttackPower_Min = game.figures().Enemy_AttackPower_Max = 1;
    game.figures().Enemy_CoolTime = 5;
    // Returns the time from the end of one wind-up to the start of the next. Adding the length of
    // the wind-up, EnemyAttackBarTime, gives the full cycle of 5 seconds. The first result is
    // dropped, as its wait begins at no fixed point in the cycle.
    const auto next_wind_up = [&] {
        game.wait_until([&] { return !game.enemy().Enemy_AttackReady; }, 6);
        return game.wait_until([&] { return game.enemy().Enemy_AttackReady; }, 6);
    };
    next_wind_up();
    for (int wind_ups = 0; wind_ups < 3; ++wind_ups) {
        EXPECT_NEAR(next_wind_up() + game.enemy().EnemyAttackBarTime, 5, 0.05);
    }

    // A device clock set back a day holds no monster back.
    game.wait_until([&] { return !game.enemy().Enemy_AttackReady; }, 2);
    game.clock(-24 * 3600);
    game.enemy().SpendCoolTime = 100;
    EXPECT_LT(game.wait_until([&] { return game.enemy().Enemy_AttackReady; }, 3), 0.1);

    Battle fresh;
    fresh.set(keys::Clear_Normal_Map_Index, 0);
    fresh.begin();
    fresh.figures().Enemy_CoolTime = 1;
    // The cool-down of 1 is long over, so it is the battle's opening seconds that hold the monster
    // back.
    fresh.enemy().SpendCoolTime = 100;
    ASSERT_LT(fresh.manager().SpendTime, 0.1f);
    fresh.wait_until([&] { return fresh.enemy().Enemy_AttackReady; }, 5);
    EXPECT_GT(fresh.manager().SpendTime, 1.95f);
    EXPECT_LE(fresh.manager().SpendTime, 3.05f);
}

// Clearing Enemy_AttackReady halfway calls the blow off, while emptying the bar does not, so the
// bar is not what decides it.
TEST(WindUp, StrikesWhenTheBarFallsShortButNotWhenItIsCancelled) {
    Sparring game;
    game.begin();
    game.call("Enemy_New.Attack_PC_Co");
    game.wait(0.5);
    game.enemy().Enemy_AttackReady = false;
    game.wait(2);
    EXPECT_EQ(game.damage_taken(), 0);

    game.call("Enemy_New.Attack_PC_Co");
    game.wait(0.5);
    game.display().Enemy_AttackBar->set_value(0);
    game.wait(2);
    EXPECT_EQ(game.damage_taken(), 101);
}

// The skill comes at 300 of 1000 hit points but not at 310, and the second wind-up is an ordinary
// 75 again: 101 less 25 percent, cut down. The skill's 80 percent makes that 75 * 1.8 = 135.
// Healing adds 800 to 290, past the maximum of 1000, even when the blow is evaded.
TEST(WindUp, UsesTheMonstersSkillOnceWhenItIsDesperate) {
    struct Case {
        const char* skill;
        int hit_points;
        bool evaded;
        int taken, hit_points_after;
    };
    for (const Case& c : {
             Case{"BigDamage", 310, false, 75, 310},
             Case{"BigDamage", 300, false, 135, 300},
             Case{"BigDamage", 300, true, 0, 300},
             Case{"Heal", 290, true, 0, 1090},
         }) {
        SCOPED_TRACE(std::string{c.skill} + " at " + std::to_string(c.hit_points));
        Sparring game;
        game.begin();
        core::StatusManager& figures = game.figures();
        figures.EnemySkill = c.skill;
        figures.EnemySkillValue = 80;
        figures.DamageReduce = 250;
        figures.Enemy_Current_HP = c.hit_points;
        game.manager().SkillManager->Evade_On = c.evaded;

        game.wind_up();
        EXPECT_EQ(game.damage_taken(), c.taken);
        EXPECT_EQ(figures.Enemy_Current_HP, c.hit_points_after);

        game.manager().SkillManager->Evade_On = false;
        figures.Enemy_Current_HP = c.hit_points;
        game.wind_up();
        EXPECT_EQ(game.damage_taken(), c.taken + 75);
    }
}

// PotionHealDown cuts the heal to one point, from 10 to 11. The second press falls into the
// cool-down and uses no potion, so one is left for the full heal five seconds later.
TEST(Potion, HealsThenCoolsDownAndSaysWhenThereAreNone) {
    Sparring game;
    game.set(keys::Potion, 2);
    game.begin();
    game.figures().CurHP = 10;
    game.figures().EnemySkill = "PotionHealDown";
    game.press("MainUI.Potion");
    game.press("MainUI.Potion");
    EXPECT_EQ(game.figures().CurHP, 11);
    EXPECT_EQ(game.saved(keys::Potion), 1);
    game.wait_until([&] { return game.display().HPBar_Red->is_shown(); }, 1);

    game.wait(5);
    game.figures().EnemySkill = "None";
    game.press("MainUI.Potion");
    game.wait(1);
    EXPECT_EQ(game.damage_taken(), 0);
    EXPECT_FALSE(game.display().HPBar_Red->is_shown());

    game.press("MainUI.Potion");
    EXPECT_EQ(game.saved(keys::Potion), 0);
    EXPECT_TRUE(game.shows("Not Enough Potion"));
}

TEST(AutoItems, AreOfferedOnlyOnceOwnedAndThenFightAndDrinkUnaided) {
    Sparring game;
    game.begin();
    EXPECT_FALSE(game.can_press("GameManager.Input_AutoAttack"));
    EXPECT_FALSE(game.can_press("GameManager.Input_AutoPotion"));

    game.set(keys::AutoAttackItem, true);
    game.set(keys::AutoPotionItem, true);
    game.begin();
    game.press("GameManager.Input_AutoAttack");
    game.press("GameManager.Input_AutoPotion");
    game.wait(2);
    EXPECT_GT(game.damage_dealt(), 0);
    EXPECT_EQ(game.saved(keys::Potion), 20);

    // A single lost hit point is enough for the automatic potion, but it takes its time: none is
    // drunk in the first 0.9 seconds.
    --game.figures().CurHP;
    game.wait(0.9);
    EXPECT_EQ(game.saved(keys::Potion), 20);
    game.wait(2);
    EXPECT_EQ(game.saved(keys::Potion), 19);
}

TEST(Pet, StrikesOnceABattle) {
    Sparring game;
    game.set(keys::Pet_Equip, "Pet_0");
    game.set(keys::owned("Pet_0"), 1);
    game.begin();
    game.figures().Pet_Info("Pet_0");
    // Both passes expect the damage of one strike, so the second press may add nothing.
    for (int presses = 0; presses < 2; ++presses) {
        game.press("MainUI.Pet_Button");
        game.wait(2);
        EXPECT_EQ(game.manager().PC_DamageTotal, game.figures().Pet_Damage);
    }
}

TEST(BattleClock, FollowsTheDeviceAndGivesNoDamagePerSecondWhenSetBack) {
    Sparring game;
    game.begin();
    game.manager().PC_DamageTotal = 600;
    game.manager().Card_DamageTotal = 60;
    // 660 damage in 65 seconds is 10.15, cut to 10, and 600 is 9.23, cut to 9. Going back 100 then
    // puts the clock before the battle's start, where the rate is 0 and not negative.
    game.clock(65);
    game.frame();
    EXPECT_EQ(game.display().ClearTime->text(), "01:05");
    EXPECT_EQ(game.manager().TotalDPS, 10);
    EXPECT_EQ(game.manager().PC_DPS, 9);

    game.clock(-100);
    game.frame();
    EXPECT_EQ(game.manager().TotalDPS, 0);
}

TEST(Rage, StopsTheBossClockUntilItEnds) {
    Sparring game;
    game.begin(8);
    game.call("Enemy_New.RageMode_Start");
    game.call("MainUI.RageText_Wink");
    game.enemy().BossLimitTime = 0;
    // Waiting for the text to vanish and return lets a blink pass with the boss's time at 0,
    // without a loss. The same 0 ends the battle in the frame after the rage.
    game.wait_until([&] { return !game.shows("Rage"); }, 1);
    game.wait_until([&] { return game.shows("Rage"); }, 1);
    EXPECT_FALSE(game.manager().is_lost());

    game.call("Enemy_New.RadgeMode_End");
    game.frame();
    EXPECT_TRUE(game.manager().TimeOver_Ob->is_shown());
}

}  // namespace
}  // namespace test
