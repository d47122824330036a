/*
 * Tests the grid of heroes: its pages, sorting, rebuilding and scrolling. The expected order is
 * worked out apart from the screen, by sorting the rows with keys taken from the same figures, and
 * then compared with the cards as they lie in the grid. Most tests first own all heroes, so that
 * each page is full and the row ranges are known.
 */
#include <numeric>

#include "collector.h"
#include "platform/render/draw_order.h"
#include "platform/render/image.h"

namespace test {
namespace {

constexpr int hero_count = 359;
constexpr char next_page[] = "Character_Inven.Show_Next_CharacterPage";
constexpr char previous_page[] = "Character_Inven.Show_Previous_CharacterPage";
constexpr char sort[] = "Character_Inven.ButtonSorting";

std::vector<int> rows_from(int first, int count) {
    std::vector<int> rows(count);
    std::iota(rows.begin(), rows.end(), first);
    return rows;
}

// The acquisition order repeats after 100 rows: rows 3 and 103 both get 21. These ties let the
// sorting test see what happens among equals. Page 0 is the one that holds all heroes.
void own_every_hero(Collector& game) {
    for (int row = 0; row < hero_count; ++row) {
        game.own(hero(row));
        game.set(keys::get_order(hero(row)), row * 7 % 100);
    }
    game.set(keys::Character_Page, 0);
}

// Gives the value by which a mode sorts, the largest first; rows and types are therefore negated
// to run upwards. Modes count from 1. `Make_Card_Info` must run first, since it fills in the
// figures read below for this hero.
int expected_key(core::StatusManager& figures, int mode, int row) {
    figures.Make_Card_Info(hero(row));
    const int grade = figures.Parser->Character_Base_List[row].number("Grade");
    // The table's types go round in the order of the sort.
    return std::array{-row,
                      row * 7 % 100,
                      grade,
                      -(row % 6),
                      figures.MaxHP_Card_One,
                      figures.Card_DPS_One,
                      figures.Accuracy_Card_One,
                      figures.PotionHeal_Card_One,
                      figures.GoldPerTap_Card_One,
                      figures.Luck_Card_One}[mode - 1];
}

TEST(HeroGrid, OpensOnTheGuardiansWithTheUnownedGreyAndDeaf) {
    Collector game;
    game.own(hero(1));
    game.set(keys::smelting(hero(1)), 3);
    game.open_heroes();
    // All 60 guardians are listed although one is owned.
    EXPECT_EQ(game.grid_rows(), rows_from(0, 60));
    EXPECT_EQ(game.text("Character_Inven.HeroCount"), "Collected  1 / 60");
    EXPECT_TRUE(game.shows("+3"));
    EXPECT_EQ(game.grid_card(0).CharacterIcon_Sprite->grey, 1);
    EXPECT_EQ(game.grid_card(1).CharacterIcon_Sprite->grey, 0);
    // A tap on an unowned card selects nothing.
    game.select(0);
    EXPECT_FALSE(game.heroes().Selcet_Object_Existion);

    game.press(next_page);
    game.wait_for_grid();
    // Unlike the guardians' page, this one lists only owned heroes, so it is empty here.
    EXPECT_TRUE(game.grid_rows().empty());
    EXPECT_TRUE(game.shows("Collection_EmptyPage"));
    EXPECT_TRUE(game.shows("Baseontheacquisition"));
    EXPECT_EQ(game.text("Character_Inven.Page"), "Page  3 / 5");

    game.call("Character_Inven.Send_CenterMassage", "First Page");
    EXPECT_EQ(game.text("Character_Inven.CenterMassage_Text"), "First Page");
}

TEST(HeroGrid, SortsEveryPageEveryWayAndKeepsRowOrderAmongEquals) {
    Collector game;
    own_every_hero(game);
    game.open_heroes();
    game.press(previous_page);
    EXPECT_TRUE(game.shows("First Page"));

    core::StatusManager& figures = game.figures();
    int page = 0;
    // The first row and size of each page. Page 0 holds everything, and the others follow without
    // a gap: 60 + 78 = 138, 138 + 90 = 228, and 228 + 131 = 359.
    for (const auto& [first, count] :
         {std::pair{0, hero_count}, {0, 60}, {60, 78}, {138, 90}, {228, 131}}) {
        std::vector<int> modes;
        do {
            const int mode = game.heroes().StandardSorting;
            modes.push_back(mode);
            std::vector<int> expected = rows_from(first, count);
            // A stable sort leaves heroes with equal keys in row order, which the grid must do
            // too.
            std::ranges::stable_sort(expected, std::greater{},
                                     [&](int row) { return expected_key(figures, mode, row); });
            ASSERT_EQ(game.grid_rows(), expected) << "page " << page << ", mode " << mode;
            game.press(sort);
            game.wait_for_grid();
        } while (game.heroes().StandardSorting != modes.front());
        // The sort button went once round its modes. The guardians' page has ten, the other pages
        // nine.
        EXPECT_EQ(modes.size(), page == 1 ? 10u : 9u);
        EXPECT_EQ(game.heroes().HavingHeroCount, count);
        EXPECT_EQ(game.saved(keys::Character_Page), page++);
        // On the last page this press changes nothing but the message, so the saved page stays 4.
        game.press(next_page);
        game.wait_for_grid();
    }
    EXPECT_TRUE(game.shows("Last Page"));
    EXPECT_EQ(game.saved(keys::Character_Page), 4);
}

TEST(HeroGrid, ACardCanEmptyAHolderOrRemoveItsSecondChild) {
    Collector game;
    game.open_heroes();
    collections::Character_Icon& card = game.grid_card(0);
    card.Deletechilds(game.heroes().Character_Parent);
    game.frame();
    // With the second child gone, row 2 has moved up to its place behind row 0.
    EXPECT_EQ(game.grid_rows()[1], 2);
    card.DeleteAllchilds(game.heroes().Character_Parent);
    EXPECT_TRUE(game.grid_rows().empty());
}

TEST(HeroGrid, QuickPressesLeaveOneGrid) {
    Collector game;
    own_every_hero(game);
    game.load("Team");
    // The page goes from 0 to 1, 2 and 3 and back to 2, whose rows are 60 to 137. The sorts mixed
    // in between leave the order open, so only the set of cards is compared.
    for (const char* handler : {sort, sort, next_page, sort, next_page, next_page, previous_page}) {
        game.press(handler);
        // Far too short for waiting on the grid, so presses overlap its loading. Cards left over
        // from an abandoned load would make the final list too long.
        game.wait(0.05);
    }
    game.wait(7);
    EXPECT_THAT(game.grid_rows(), testing::UnorderedElementsAreArray(rows_from(60, 78)));
    EXPECT_EQ(game.text("Character_Inven.HeroCount"), "Collected  78 / 78");
}

TEST(HeroGrid, ScrollsToTheLastCardAndDrawsOnlyThoseInSight) {
    Collector game;
    own_every_hero(game);
    game.open_heroes();
    // Quick upward flicks, each with time to run out, until the end of all 359 cards is reached.
    for (int flick = 0; flick < 14; ++flick) {
        game.drag({360, 1100}, {360, 700}, 0.1);
        game.wait(1.5);
    }
    EXPECT_LT(platform::draw_order(game.engine()).size(), 1000u);
    const int last = game.grid_rows().back();
    game.call("Character_Icon.Close_Select_Object");  // a flick has left a tray open
    // Opening the popup takes a tap on the card itself, which works only if the card has been
    // scrolled into reach.
    game.open_popup(last);
    EXPECT_EQ(game.text("Popup_CharacterInfo.CharacterID"), hero(last));
}

}  // namespace
}  // namespace test
