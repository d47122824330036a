/*
 * Tests how a box turns its table into prizes, first on small tables written here and then on
 * those the game ships. Neighbouring rows with the same Count form a group, which gives at most
 * one prize, picked by the weights in Account. A rolled box also draws the amount and whether the
 * prize is kept, while a direct one reads the amount from Number and gives a prize for each group.
 */
#include "rewards_shops/random_box.h"

#include <fmt/format.h>

#include <set>

#include "core/csv_reader.h"
#include "core/items.h"
#include "platform/resources/resources.h"
#include "support/game.h"

namespace rewards_shops {

// GoogleTest finds this by argument-dependent lookup, so it must stay in Prize's own namespace and
// outside the unnamed one.
void PrintTo(const Prize& prize, std::ostream* out) {
    *out << prize.amount << " " << prize.id;
}

namespace {

using Prizes = std::vector<Prize>;

RandomBox box_of(const std::string& rows, BoxKind kind = BoxKind::Rolled) {
    return {
        core::CSVReader::parse("Box", "Count,ItemID,Account,Min,Max,Probability,Number\n" + rows),
        kind};
}

TEST(RandomBox, DrawsEveryAmountThenThePickThenTheKeep) {
    const std::string rows =
        "1,A,50,1,9,0,11\n1,B,30,1,9,0,12\n1,C,20,1,9,500,13\n"
        "2,D,1,1,9,9999,14\n"
        "1,E,5,1,9,0,15\n";
    // Each case holds five amounts, three picks and three keeps. In the first, A, B and C draw 1,
    // 2 and 3, the pick 50 is the last that falls on A, and 500 just meets the limit on C, the
    // group's last row; 501 does not. E repeats Count 1 but does not adjoin the first three, so it
    // is a group of its own, and its limit of 0 drops it.
    const std::pair<std::vector<int>, Prizes> cases[] = {
        {{1, 2, 3, 50, 500, 4, 1, 9999, 5, 1, 1}, {{"A", 1}, {"D", 4}}},
        {{1, 2, 3, 51, 1, 4, 1, 1, 5, 1, 1}, {{"B", 2}, {"D", 4}}},
        {{1, 2, 3, 81, 1, 4, 1, 1, 5, 1, 1}, {{"C", 3}, {"D", 4}}},
        {{1, 2, 3, 81, 501, 4, 1, 1, 5, 1, 1}, {{"D", 4}}},
    };
    platform::Random random{1};
    int ProNu = 0;
    for (const auto& [rolls, expected] : cases) {
        random.force(rolls);
        EXPECT_EQ(box_of(rows).draw(random, ProNu, 0, true), expected);
    }
    // A direct draw takes one number per group. 80 is the last that falls on B, and E is given
    // although its Probability is 0.
    random.force({80, 1, 1});
    EXPECT_EQ(box_of(rows, BoxKind::Direct).draw_direct(random, ProNu),
              (Prizes{{"B", 12}, {"D", 14}, {"E", 15}}));
}

TEST(RandomBox, NeverDrawsAnUpperBound) {
    // Three weights of 1 allow only picks 1 and 2, so C cannot come up, and neither can A's 4.
    // Equal bounds still give B its 7.
    const RandomBox box = box_of("1,A,1,2,4,0\n1,B,1,7,7,0\n1,C,1,1,1,9999\n");
    platform::Random random{1};
    int ProNu = 0;
    std::set<std::string> seen;
    for (int round = 0; round < 30'000; ++round) {
        const Prize prize = box.draw(random, ProNu, 0, true).at(0);
        seen.insert(prize.id + std::to_string(prize.amount));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"A2", "A3", "B7"}));
}

TEST(RandomBox, GrowsGoldAndIronWithTheStory) {
    const RandomBox box = box_of("1,Gold,1,2,2,9999\n2,Prism,1,2,2,9999\n3,Iron,1,2,2,9999\n");
    // Gold fits 2 * 1500 * (stage + 2), which passes the int range at stage 1'000'000 and is held
    // at its top. Iron fits 2 * (27 + 6 * stage) and grows even when scale_all is false.
    const std::tuple<int, bool, int, int> cases[] = {{4, true, 18000, 102},
                                                     {4, false, 2, 102},
                                                     {-1, true, 3000, 42},
                                                     {1'000'000, true, 2147483647, 12'000'054}};
    platform::Random random{1};
    int ProNu = 0;
    for (const auto& [stage, scale_all, gold, iron] : cases) {
        EXPECT_EQ(box.draw(random, ProNu, stage, scale_all),
                  (Prizes{{"Gold", gold}, {"Prism", 2}, {"Iron", iron}}));
    }
}

TEST(RandomBox, EveryShippedBoxOpensAndEachRowCanBeWon) {
    test::Game game;
    game.boot();
    const auto ids = game.engine().resources().list("tables/RandomBox", ".csv");
    ASSERT_GE(ids.size(), 10U);
    for (const std::string& id : ids) {
        EXPECT_NO_THROW(RandomBox::load(game.engine(), id, BoxKind::Rolled)) << id;
        const RandomBox box = RandomBox::load(game.engine(), id, BoxKind::Direct);
        const core::Table table =
            core::CSVReader::Read(game.engine().resources(), "RandomBox/" + id);

        std::size_t group = 0;
        int weight_before = 0;
        for (const core::Row& row : table) {
            const std::string& item = row.text("ItemID");
            const bool is_last = !table.has_row(row.index() + 1) ||
                                 table[row.index() + 1].number("Count") != row.number("Count");
            // The lowest draw that falls on this row must be one that can come up.
            const int draw = weight_before + 1;
            if (is_last) {
                // The full sum of a group's weights is not drawn. Weights 5 and 1 would need a 6
                // where 5 is the highest draw, so a last row of weight 1 can win only when alone.
                EXPECT_LE(draw, std::max(1, weight_before + row.number("Account") - 1)) << id;
                EXPECT_GT(row.number("Probability"), 0) << id;
            }
            platform::Random random{1};
            int ProNu = 0;
            // One number goes to each group up to this row's. The parentheses matter: braces would
            // make a list of two numbers.
            random.force(std::vector(group + 1, draw));
            EXPECT_EQ(box.draw_direct(random, ProNu).at(group).id, item) << id;
            EXPECT_GE(row.number("Min"), 1) << id << " " << item;
            EXPECT_TRUE(game.engine().resources().find(prize_icon(item) + ".png")) << item;

            group += is_last;
            weight_before = is_last ? 0 : weight_before + row.number("Account");
        }
    }
}

TEST(RandomBox, EachCardPackGivesItsCountOfCardsFromAPoolOfItsFamily) {
    test::Game game;
    game.boot();
    std::set<std::string> seen_in_other_families;
    for (const std::string family :
         {"PrimiumCardPack", "SpecialCardPack", "FantasyCardPack", "DebakPack"}) {
        std::set<std::string> pools[2];
        for (const auto& [cards, pool] : {std::pair{1, &pools[0]}, {11, &pools[1]}}) {
            const std::string id = fmt::format("{}_{}", family, cards);
            const core::Table table =
                core::CSVReader::Read(game.engine().resources(), "RandomBox/" + id);
            int groups = 0;
            for (const core::Row& row : table) {
                const bool is_last = !table.has_row(row.index() + 1) ||
                                     table[row.index() + 1].number("Count") != row.number("Count");
                if (is_last) {
                    ++groups;
                    EXPECT_GE(row.number("Probability"), 9999) << id << " may give fewer cards";
                }
                EXPECT_EQ(core::kind_of(row.text("ItemID")), core::ItemKind::Character) << id;
                EXPECT_EQ(row.number("Min"), 1) << id;
                // Max itself is not drawn, so 1 to 2 means one copy.
                EXPECT_LE(row.number("Max"), 2) << id << " gives one copy of a card";
                pool->insert(row.text("ItemID"));
            }
            EXPECT_EQ(groups, cards) << id;
        }
        EXPECT_EQ(pools[0], pools[1]) << family;
        for (const std::string& card : pools[0]) {
            EXPECT_FALSE(seen_in_other_families.contains(card)) << card << " in " << family;
        }
        // merge moves cards out of pools[0], so it must follow the checks that read it.
        seen_in_other_families.merge(pools[0]);
    }
}

}  // namespace
}  // namespace rewards_shops
