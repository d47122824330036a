/*
 * Plays the shop scene as a customer would, tapping entries, buying with exact funds and turning
 * over the prizes. Shopper extends the test game with these moves. The sales tests follow one
 * path: leave the player one short of the price, see the purchase refused, then set the exact
 * price and check both what was paid and what was gained. Later tests cover switching between tabs
 * and pages, damaged tables and labels, and the daily shelf's dependence on the date.
 */
#include "rewards_shops/shop.h"

#include <map>

#include "core/keys.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "playtest/soundness.h"
#include "rewards_shops/daily_shop.h"
#include "rewards_shops/prize.h"
#include "rewards_shops/shop_buywindow.h"
#include "support/game.h"

namespace rewards_shops {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
namespace keys = core::keys;

// The popup has two buy handlers. The first leads to the reward overlay, which see_all_prizes
// presses through; the second is for medals, whose prizes are turned over on the shop's own
// OpenBox panel.
constexpr char buy[] = "Shop_Buywindow.Button_Open_RandomBox";
constexpr char buy_direct[] = "Shop_Buywindow.Open_RandomBox";

struct Shopper : test::Game {
    // Files given here take the place of the game's tables at the same paths, which is how a test
    // damages or fixes the contents of one box.
    explicit Shopper(const test::Files& files = {}) : Game(playtest::Options{}, files) {
        load("Shop");
    }

    // The wait lets a tab or page finish moving in. entries() goes by position, so asking too
    // early would miss what is still on its way.
    void go(std::string_view tab_or_page) {
        press(fmt::format("Shop.{}", tab_or_page));
        wait(1);
    }
    void pick(std::string_view box) { tap(point_of(object(box))); }

    /// Presses through the reward overlay, and gives the number of presses.
    int see_all_prizes() {
        int presses = 0;
        // The first prize is revealed without a press and the last press closes the overlay, so
        // presses equal prizes: 11 cards take 10 to reveal the rest and 1 to close. A result of 0
        // means that the overlay did not cover the shop at all.
        for (; !object("UI_Shop").is_shown(); ++presses) {
            wait_until([&] { return can_press("Reward_Text.Open_Button"); });
            press("Reward_Text.Open_Button");
        }
        return presses;
    }

    /// What an entry costs, in the currency that its icon shows.
    struct Price {
        std::string currency;
        int amount = 0;
    };

    /// Leaves one short of the entry's price, and opens the entry.
    Price open_one_short(Shop_Unit& entry) {
        // The currency is the icon's path without its folder, so "Icon/Iron" gives "Iron". The
        // price label has to be plain digits, since std::stoi stops at the first other character.
        const Price price{std::string{entry.Goods->picture.path().substr(strlen("Icon/"))},
                          std::stoi(entry.Price->text())};
        set(core::keys::currency(price.currency), price.amount - 1);
        tap(point_of(entry.object()));
        return price;
    }

    /// Presses a buy button one short of the price, which is refused and spends nothing.
    void expect_refused(std::string_view button, const Price& price) {
        // Relies on open_one_short having left exactly one less than the price, which must still
        // be there afterwards.
        press(button);
        EXPECT_TRUE(shows("Not Enough " + price.currency));
        EXPECT_EQ(saved(core::keys::currency(price.currency)), price.amount - 1);
    }

    /// The entries that are on screen, in the order of the scene.
    std::vector<Shop_Unit*> entries() const {
        auto all = find_all<Shop_Unit>();
        // World x is measured from the middle of the canvas, so anything further out than half the
        // width is on a page or tab parked to the side. With a width of 720 the limit is 360
        // either way.
        std::erase_if(all, [](Shop_Unit* entry) {
            return std::abs(entry->object().world_position().x) > platform::canvas_width / 2;
        });
        return all;
    }
};

TEST(Shop, EachPackCostsItsPriceAndRevealsItsCards) {
    Shopper game;
    // Adds up copies rather than distinct cards, so a pack that deals the same card twice still
    // counts in full.
    const auto cards_owned = [&] {
        int sum = 0;
        for (int row = 0; row < 359; ++row) {
            sum += game.saved(keys::owned(fmt::format("Character_{}", row)));
        }
        return sum;
    };
    for (const std::string family :
         {"PremiumCardPack", "SpecialCardPack", "FantasyCardPack", "DebakPack"}) {
        // Eleven cards cost as much as ten single ones: 10 * 270 = 2700.
        for (const auto& [cards, price] : {std::pair{1, 270}, {11, 2700}}) {
            const std::string pack = fmt::format("Shop.{}_{}", family, cards);
            SCOPED_TRACE(pack);
            EXPECT_TRUE(game.shows(std::to_string(price)));
            game.set(keys::Prism, price - 1);
            game.press(pack);
            EXPECT_TRUE(game.shows("NotEnoughPrism"));
            EXPECT_EQ(game.saved(keys::Prism), price - 1);

            game.set(keys::Prism, price);
            game.network(false);
            // DebakPack is sold without a connection, so for that family the network stays off
            // through the purchase below. The others must first refuse and keep the price.
            if (family != "DebakPack") {
                game.press(pack);
                EXPECT_TRUE(game.shows("You need to connect network"));
                EXPECT_EQ(game.saved(keys::Prism), price);
                game.network(true);
            }
            // Running a frame before the counters are read keeps the setup above out of the
            // differences measured below.
            game.frame();
            const int cards_before = cards_owned();
            const int commits_before = game.stats().save_commits;
            game.press(pack);
            EXPECT_EQ(game.saved(keys::Prism), 0);
            EXPECT_EQ(cards_owned(), cards_before + cards);
            // With a single commit, no stored state can hold the payment without the cards.
            EXPECT_EQ(game.stats().save_commits, commits_before + 1) << "price and cards together";
            EXPECT_EQ(game.see_all_prizes(), cards);
            game.network(true);
        }
    }
}

TEST(Shop, EveryEntryOnEveryShelfSellsItsBoxForExactFunds) {
    Shopper game;
    for (const std::string_view shelf : {"Select_PackageTap", "Select_PrismTap", "Select_PotionTap",
                                         "Open_LuckyBox", "Open_PrismAGold", "Open_PackageBox"}) {
        game.go(shelf);
        // Without a minimum, an empty shelf would skip the loop below and pass unnoticed.
        EXPECT_GE(game.entries().size(), 4) << shelf;
        for (Shop_Unit* entry : game.entries()) {
            SCOPED_TRACE(entry->RandomboxID);
            const Shopper::Price price = game.open_one_short(*entry);
            const auto& popup = game.find<Shop_Buywindow>();
            EXPECT_EQ(popup.Name->text(), entry->Name->text());
            EXPECT_EQ(popup.Image->picture, entry->Image->picture);
            game.expect_refused(buy, price);

            // The popup stays open after a refusal, so the same button can be pressed again once
            // the funds are there.
            game.set(keys::currency(price.currency), price.amount);
            game.press(buy);
            EXPECT_EQ(game.saved(keys::currency(price.currency)), 0);
            // The number of prizes can vary from box to box, so at least one is all that is asked.
            EXPECT_GE(game.see_all_prizes(), 1);
            EXPECT_FALSE(popup.is_shown());
        }
        // The shelves named "Open" are pages that replace the tabs, and OpenWindow leads back. The
        // "Select" ones are tabs and switch directly.
        if (shelf.starts_with("Open")) {
            game.go("OpenWindow");
            EXPECT_TRUE(game.can_press("Shop.Select_HeroTap"));
        }
    }
}

TEST(Shop, EveryMedalSellsForExactFundsAndTurnsOverEachPrize) {
    Shopper game;
    game.go("Open_Medal");
    const auto& shop = game.find<Shop>();
    ASSERT_EQ(game.entries().size(), 3);
    for (Shop_Unit* entry : game.entries()) {
        SCOPED_TRACE(entry->RandomboxID);
        const Shopper::Price price = game.open_one_short(*entry);
        game.expect_refused(buy_direct, price);

        game.set(keys::currency(price.currency), price.amount);
        game.frame();
        // Taken after the funds are set, so the payment shows up as a loss.
        const playtest::SaveContents before = playtest::contents_of(game.engine().save());
        const int commits_before = game.stats().save_commits;
        game.press(buy_direct);
        EXPECT_EQ(game.stats().save_commits, commits_before + 1) << "price and prizes together";
        ASSERT_EQ(shop.ChoiceItemName.size(), 3);
        // Changes are summed by save key, starting with the price as a loss. A prize in the paying
        // currency is thereby offset, as -250 + 300 = 50, and two prizes of one kind are added
        // together.
        std::map<std::string, int> gains{{price.currency, -price.amount}};
        for (std::size_t prize = 0; prize < 3; ++prize) {
            gains[std::string{prize_key(shop.ChoiceItemName[prize]).name()}] +=
                shop.ChoiceItemNumber[prize];
        }
        for (const auto& [key, gain] : gains) {
            EXPECT_EQ(std::get<int>(*game.save(key)) - std::get<int>(before.at(key)), gain) << key;
        }

        for (const Ref<Object>& prize : shop.OpenItem_inGrid) {
            // Checked before each press, the last included: the panel cannot be ended while a
            // prize is still face down.
            EXPECT_FALSE(game.can_press("Shop.End_Button"));
            game.press("Shop.Open_Button");
            EXPECT_TRUE(prize->is_shown());
        }
        game.press("Shop.End_Button");
        EXPECT_FALSE(shop.OpenBox->is_shown());
    }
    game.go("OpenWindow");
    EXPECT_TRUE(game.can_press("Shop.Select_HeroTap"));
}

TEST(Shop, TheLastTabTappedIsTheOneLeftOnShow) {
    Shopper game;
    game.press("Shop.Select_PackageTap");
    EXPECT_FALSE(game.object("HeroTap").is_shown());
    // At this moment the old tab has left and the new pair has not come in yet, so no entry is on
    // screen.
    game.wait(0.35);
    EXPECT_TRUE(game.entries().empty()) << "the pair waits before it comes in";

    // Two more tabs are chosen while the first change is still under way. Only the last may come
    // in, hence exactly four entries with PotionPouch in front.
    game.press("Shop.Select_HeroTap");
    game.go("Select_PotionTap");
    EXPECT_FALSE(game.object("HeroTap").is_shown());
    ASSERT_EQ(game.entries().size(), 4);
    EXPECT_EQ(game.entries().front()->RandomboxID, "PotionPouch");

    game.go("Select_HeroTap");
    EXPECT_TRUE(game.entries().empty());
    EXPECT_TRUE(game.can_press("Shop.DebakPack_1"));
}

TEST(Shop, OpensTheExchangeOnceWhenTheSaveAsksForIt) {
    Shopper game;
    game.go("Open_LuckyBox");
    // The spelling is part of the data: the saved value has to match the name of the scene object.
    game.set(keys::Show_Window, "PrsimAGold");
    game.go("OpenWindow");
    EXPECT_TRUE(game.object("PrsimAGold").is_shown());
    EXPECT_FALSE(game.object("Manu").is_shown());
    // The request is used up when it is served, so the next OpenWindow leads to the ordinary menu.
    EXPECT_EQ(game.saved(keys::Show_Window), "None");
    game.go("OpenWindow");
    EXPECT_TRUE(game.can_press("Shop.Open_Medal"));
}

TEST(Shop, BrokenGoodsCostNothing) {
    // Three kinds of damage: a table with no text at all, one without the Account column, and a
    // medal without the Number column that fixed amounts are read from.
    Shopper game{{{"tables/RandomBox/DebakPack_1.csv", ""},
                  {"tables/RandomBox/MonsterCrate.csv", "Count,ItemID\n1,Gold\n"},
                  {"tables/RandomBox/BronzeMedal.csv", "Count,ItemID,Account\n1,Gold,1\n"}}};
    game.set(keys::Prism, 5000);
    game.set(keys::Gold, 500000);
    const auto expect_refusal = [&](std::string_view handler, std::string_view cause) {
        game.press(handler);
        EXPECT_THAT(game.failures(), ElementsAre(HasSubstr(std::string{cause})));
    };
    expect_refusal("Shop.DebakPack_1", "empty");
    EXPECT_TRUE(game.shows("Box_Unavailable"));

    game.go("Open_LuckyBox");
    game.pick("MonsterCrate");
    expect_refusal(buy, "Account");
    game.press("Shop_Buywindow.Close_BuyButton");

    game.pick("PetBasket");
    auto& popup = game.find<Shop_Buywindow>();
    // The popup reads the price from its label. Taking just the leading digits would sell the box
    // for 50, so text with a comma has to be refused.
    popup.Price->set_text("50,000");
    expect_refusal(buy, "50,000");
    popup.Goods->set_picture("Icon/Iron");
    game.press(buy);
    EXPECT_FALSE(popup.is_shown()) << "an unknown currency only closes the popup";

    game.go("OpenWindow");
    game.go("Open_Medal");
    game.pick("BronzeMedal");
    expect_refusal(buy_direct, "Number");

    // Checked once at the end, so the balances cover all the refusals above.
    EXPECT_EQ(game.saved(keys::Prism), 5000);
    EXPECT_EQ(game.saved(keys::Gold), 500000);
}

TEST(Shop, AMedalGivesFixedAmountsAndRevealsThemOneAPress) {
    Shopper game{{{"tables/RandomBox/SilverMedal.csv",
                   "Count,ItemID,Account,Number\n1,Character_208,1,2\n2,Gold,1,7\n"}}};
    game.go("Open_Medal");
    // Enough for two medals at 250 each, with 249 left over: one short of a third.
    game.set(keys::Prism, 2 * 250 + 249);
    const auto& shop = game.find<Shop>();
    for (const int bought : {1, 2}) {
        game.pick("SilverMedal");
        game.press(buy_direct);
        EXPECT_EQ(game.saved(keys::owned("Character_208")), 2 * bought);
        EXPECT_EQ(game.saved(keys::Gold), 7 * bought);
        // Two entries after the second purchase as well, so those of the first have been cleared
        // away.
        ASSERT_EQ(shop.Open_Ob_Parent->children().size(), 2);
        for (const Ref<Object>& entry : shop.OpenItem_inGrid) {
            EXPECT_FALSE(entry->is_shown());
            EXPECT_FALSE(game.can_press("Shop.End_Button"));
            game.press("Shop.Open_Button");
            EXPECT_TRUE(entry->is_shown());
            game.wait(0.5);
            EXPECT_NEAR(entry->find_downward<platform::Sprite>()->world_rect().size().x, 148, 1);
        }
        EXPECT_EQ(shop.OpenItem_inGrid[0]->find_below("Rim")->get<platform::Image>().color,
                  Color::bytes(231, 124, 25));
        // Once everything is turned over, either button closes the panel; each round tries a
        // different one.
        game.press(bought == 1 ? "Shop.End_Button" : "Shop.Open_Button");
        EXPECT_FALSE(shop.OpenBox->is_shown());
    }
    EXPECT_TRUE(shop.Open_Ob_Parent->children().empty());
    // Unlike a card from a box, one from a medal does not advance the order counter.
    EXPECT_EQ(game.saved(keys::GetOrder), 0);

    game.pick("SilverMedal");
    game.press(buy_direct);
    EXPECT_TRUE(game.shows("Not Enough Prism"));
    EXPECT_EQ(game.saved(keys::Prism), 249);
}

TEST(DailyShop, DrawsAnewOnlyWhenTheDayOfTheMonthDiffers) {
    Shopper game;
    const auto visit = [&] {
        game.press("Shop.Open_Medal");
        game.frame();
        std::vector<std::string> texts;
        for (const platform::Label* label :
             game.find<DailyShop>().Parent->find_all<platform::Label>()) {
            // Prefers the label's term to its text, so names are compared by key, as in
            // "_Character_0".
            texts.push_back(label->term().empty() ? label->text() : label->term());
        }
        return texts;
    };
    // Fixes the draws: 0 and 58 pick Character_0 and Character_58, and the repeated 0 shows that
    // one card may fill two places.
    game.rolls({0, 58, 0});
    const auto first = visit();
    EXPECT_THAT(first,
                ElementsAre("_Character_0", "10", "_Character_58", "1000", "_Character_0", "10"));
    EXPECT_EQ(game.saved(keys::DailyShop), 4);

    // The absences add up. An hour later the day is the same, and 31 days after that its number
    // has come round again, so the old shelf stays; one more day changes the number and brings a
    // new draw.
    for (const auto& [absence, same] : {std::pair{1h, true}, {31 * 24h, true}, {24h, false}}) {
        game.leave_for(absence);
        EXPECT_EQ(visit() == first, same) << absence.count() << " hours on";
    }
}

}  // namespace
}  // namespace rewards_shops
