/*
 * Checks the figures that StatusManager works out for cards, weapons, pets, the player and the
 * enemy. A case writes inputs to the save or straight into fields, calls a Make method or lets a
 * frame run, then compares the results. Card, weapon and pet methods read the save, so its values
 * must be set before the call. Changed bases and rates reach the finals with the next frame.
 */
#include "core/fixture.h"
#include "core/status_manager.h"

namespace core {
namespace {

constexpr int most = std::numeric_limits<int>::max();

class Figures : public testing::Test {
protected:
    /// Reads declared fields as `playtest` does.
    std::vector<std::int64_t> read(std::string_view fields) const {
        std::vector<std::int64_t> values;
        for (const std::string_view field : platform::split(fields)) {
            values.push_back(game.get(fmt::format("StatusManager.{}", field)).whole_number());
        }
        return values;
    }

    // Must stay declared before figures: members are built in this order, and the reference is
    // taken from the finished game.
    SmallGame game;
    StatusManager& figures = game.find<StatusManager>();
};

using Numbers = std::vector<std::int64_t>;

TEST_F(Figures, OfACardFollowItsLevelAndStep) {
    // Character_0 at level 11 is 10 of 19 steps up, so its HP is 100 + 190 x 10 / 19 = 200.
    // Smelting row 1 scales that by 120 percent to 240 but leaves gold and luck alone. Fractions
    // are cut: 7 x 2 x 1.2 = 16.8 gives 16. For Character_3, 2000000000 x 100 stops at most, and
    // the DPS divides that capped value.
    const std::tuple<const char*, int, int, Numbers> cases[] = {
        {"Character_0", 11, 0, {200, 30, 90, 3, 30, 15, 22, 35}},
        {"Character_0", 11, 1, {240, 36, 108, 3, 36, 18, 22, 35}},
        // 105 / 100 x 200 would be 209 in single precision; the product comes first.
        {"Character_0", 11, 2, {210, 31, 94, 3, 31, 15, 22, 35}},
        {"Character_1", 1, 1, {60, 1, 16, 2, 8, 2, 3, 15}},
        {"Character_1", 10, 0, {140, 10, 32, 2, 16, 11, 12, 15}},
        {"Character_2", 3, 0, {30, 1, 1, 1, 1, 1, 1, 1}},
        {"Character_3", 1, 0, {9, 1, most, 100, most / 100, 1, 1, 1}},
    };
    for (const auto& [id, level, step, expected] : cases) {
        game.set(keys::level(id), level);
        game.set(keys::smelting(id), step);
        game.call("StatusManager.Make_Card_Info", id);
        EXPECT_EQ(read("MaxHP_Card_One PotionHeal_Card_One AttackPower_Card_One AttackCoolTime_One "
                       "Card_DPS_One Accuracy_Card_One GoldPerTap_Card_One Luck_Card_One"),
                  expected)
            << id << " at level " << level;
    }
}

TEST_F(Figures, OfAWeaponGainSpeedFromUpgradesWithoutLosingForce) {
    game.set(keys::smelting("Weapon_1"), 1);
    game.call("StatusManager.Make_Weapon_Info", "Weapon_1");
    // The speed is 1000 / 800 = 1.25, times 125 percent for the upgrade. The attack divides by the
    // speed before that gain: 200 / 1.25 x 1.1 = 176, where 1.5625 would leave 140.
    EXPECT_EQ(figures.WeaponSpeed_Base, 1.5625f);
    EXPECT_EQ(read("WeaponAttack_Base Accuracy_Weapon_Base"), (Numbers{176, 71}));
    game.call("StatusManager.Make_Weapon_Info", "Weapon_6");
    EXPECT_FLOAT_EQ(figures.WeaponSpeed_Base, 4 / 3.0f);
    EXPECT_EQ(figures.WeaponAttack_Base, 149);

    // With no equipped weapon in the save, the accuracy comes from the Weapon_3 row.
    game.engine().save().erase("Weapon_Equip");
    figures.Make_WeaponEquip_Info();
    EXPECT_EQ(figures.Accuracy_Weapon_Base, 73);
}

TEST_F(Figures, OfAPetFollowItsAffinityUpToLevelForty) {
    game.set(keys::smelting("Pet_0"), 1);
    // Affinity 25 meets the need of 20 in the third row, so Pet_0 has level 3 and damage 50 x 1.2
    // x 1.1 = 66. Pet_1 starts at 7, and its factor of 150 stretches the 3 still needed to 4.5, so
    // 4 falls short and 5 is enough.
    const std::tuple<const char*, int, int, int> cases[] = {
        {"Pet_0", 0, 1, 39},     {"Pet_0", 25, 3, 66},     {"Pet_0", 30, 4, 79},
        {"Pet_0", 389, 39, 541}, {"Pet_0", 390, 40, 554},  {"Pet_1", 4, 1, 30},
        {"Pet_1", 5, 2, 40},     {"Pet_1", most, 40, 420},
    };
    for (const auto& [id, affinity, level, damage] : cases) {
        game.set(keys::owned(id), affinity);
        game.call("StatusManager.Pet_Info", id);
        EXPECT_EQ(read("Pet_Affinity PetLevel Pet_Damage"), (Numbers{affinity, level, damage}));
    }
}

TEST_F(Figures, OfThePlayerSumTheFilledDeckPositions) {
    game.set(keys::deck(0), "Character_0");
    game.set(keys::deck(2), "Character_1");
    // Position 1 holds no card, so Make_Base must leave this value alone.
    figures.AttackPower_Card[1] = 77;
    figures.GoldPerTap_Ini = 1;
    // Run twice to show that sums start afresh: HP is 256 + 100 + 50 = 406, and adding the cards
    // again would make 556.
    figures.Make_Base();
    figures.Make_Base();
    figures.Set_Ini();
    EXPECT_EQ(read("MaxHP_Final CurHP Accuracy_Final PotionHeal_Final GoldPerTap_Final Luck_Final "
                   "Card_DPS_Sum WeaponAttackPower_Final"),
              (Numbers{406, 406, 81, 277, 6, 150, 17, 160}));
    EXPECT_EQ(figures.Card_AttackPower_Final, (StatusManager::PerCard{30, 77, 14, 0}));
    EXPECT_EQ(figures.Card_Attack_CoolTime, (StatusManager::PerCard{3, 0, 2, 0}));
}

TEST_F(Figures, OfTheEnemyComeFromTheModesRow) {
    const char* enemy =
        "EnemyMaxHP_Final Enemy_AttackPower_Min_Final Enemy_AttackPower_Max_Final "
        "EnemyDefence_Final Enemy_CoolTime Require_Accuracy";
    figures.Make_Base();
    figures.Set_BossToEnemy();
    game.frame();
    EXPECT_EQ(read(enemy), (Numbers{100, 2, 3, 4, 5, 11}));
    figures.Set_TreshToEnemy();
    game.frame();
    EXPECT_EQ(read(enemy), (Numbers{6, 7, 8, 9, 10, 11}));

    game.set(keys::Current_Normal_Map_Index, 1);
    // The boss hit points tell the tables apart. The tower table has a single row although a new
    // game saves tower index 1, so that index counts from 1, while the story index counts from 0.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"Story", "Heal", 200},
        {"DailyDungeon", "NoCardDamage", 400},
        {"Daily", "NoCardDamage", 400},
        {"Tower", "BigDamage", 300}};
    for (const auto& [mode, skill, boss_hit_points] : cases) {
        game.set(keys::GameMode, mode);
        figures.Make_Enemy_BaseStatus();
        EXPECT_EQ(figures.EnemySkill, skill);
        EXPECT_EQ(figures.Enemy_Boss_HP, boss_hit_points);
    }
}

TEST_F(Figures, FinalsRoundInTheirOwnOrderAndNeverWrap) {
    // This figure multiplies before it divides: 100 x 1050 / 1000 = 105. Those in the next list
    // use a single precision factor just under 1.05, and the result is cut to 104.
    const std::pair<const char*, const char*> product_first[] = {
        {"WeaponAttack_Base", "WeaponAttackPower"}};
    const std::pair<const char*, const char*> factor_first[] = {{"MaxHP_Base", "MaxHP"},
                                                                {"Accuracy_Base", "Accuracy"},
                                                                {"PotionHeal_Base", "PotionHeal"},
                                                                {"Luck_Base", "Luck"},
                                                                {"GoldPerTap_Base", "GoldPerTap"}};
    // Base, flat buff, flat debuff, buff rate, debuff rate; then the final of each order.
    const std::array<int, 7> cases[] = {{400, 0, 0, 250, 0, 500, 500},
                                        {100, 0, 0, 50, 0, 105, 104},
                                        {100, 30, 10, 700, 200, 180, 180},
                                        {0, 0, 5, 100, 0, -5, -5},
                                        {most, most, 0, 500, 0, most, most}};
    // Rates are in thousandths, and flat values join the base first: (100 + 30 - 10) x (1 + 0.7 -
    // 0.2) = 180. Negative results are cut toward zero, -5.5 to -5.
    for (const auto& [base, buff, debuff, rate, debuff_rate, by_product, by_factor] : cases) {
        const auto final_of = [&](const auto& figure) {
            const std::string stem = std::string{"StatusManager."} + figure.second;
            game.set(std::string{"StatusManager."} + figure.first, std::to_string(base));
            game.set(stem + "_Buff_ActualNumber", std::to_string(buff));
            game.set(stem + "_Debuff_ActualNumber", std::to_string(debuff));
            game.set(stem + "_Buff_RateNuber", std::to_string(rate));
            game.set(stem + "_Debuff_RateNuber", std::to_string(debuff_rate));
            game.frame();
            return game.get(stem + "_Final").whole_number();
        };
        for (const auto& figure : product_first) {
            EXPECT_EQ(final_of(figure), by_product) << figure.second << " of " << base;
        }
        for (const auto& figure : factor_first) {
            EXPECT_EQ(final_of(figure), by_factor) << figure.second << " of " << base;
        }
    }
    // The last case left a flat buff of most and a rate of 500 on GoldPerTap; this call clears
    // them.
    figures.Make_GoldPerTap_Ini();
    figures.GoldPerTap_Base = 8;
    game.frame();
    EXPECT_EQ(figures.GoldPerTap_Final, 8);
}

TEST_F(Figures, FollowTheirRatesEachFrameAndCapTheHitPoints) {
    figures.MaxHP_Base = 400;
    figures.MaxHP_Buff_RateNuber = 250;
    figures.CurHP = 480;
    figures.WeaponSpeed_Base = 2;
    game.frame();
    EXPECT_EQ(figures.WeaponSpeed_Final, 0.5f);
    figures.WeaponSpeed_Buff_RateNuber = 250;
    figures.AttackPower_Card = {100, 0, 57, 0};
    figures.Card_AttackPower_Buff_RateNuber = 100;
    figures.EnemyMaxHP_Base = 100;
    figures.EnemyMaxHP_Base_Buff_RateNuber = 50;
    game.frame();
    // The cap is 400 x 1.25 = 500, so 480 stays until the rate is removed and the cap falls to
    // 400.
    EXPECT_EQ(figures.CurHP, 480);
    EXPECT_EQ(figures.WeaponSpeed_Final, 0.4f);
    EXPECT_EQ(figures.Card_AttackPower_Final, (StatusManager::PerCard{110, 0, 62, 0}));
    EXPECT_EQ(figures.EnemyMaxHP_Final, 105);

    figures.MaxHP_Buff_RateNuber = 0;
    game.frame();
    EXPECT_EQ(figures.CurHP, 400);

    figures.Critical_Weapon = 3;
    figures.Critical_Weapon_Level = 2;
    figures.Critical_Buff_ActualNumber = 5;
    figures.Make_Critical_Final();
    EXPECT_EQ(figures.Critical_Final, 21);
}

}  // namespace
}  // namespace core
