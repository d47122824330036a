// The shop, the field and the gamble.

#include "playtest/modes/tour/legs.h"

namespace playtest::tour {
namespace {

constexpr char next_prize[] = "Reward_Text.Open_Button";

/// Stops at a shelf and at the popup of each thing on it, of which only the first is pictured.
void browse(Visitor& game, std::string_view handler, const std::string& name) {
    // The shelf must hold at least one offer, because the first press waits for one. Each popup is
    // closed again, so the shelf is clear when this returns.
    game.visit(fmt::format("Shop.{}", handler), name, 1.5);
    game.visit("Shop_Unit.Press_Button", name + "_offer");
    game.go("Shop_Buywindow.Close_BuyButton");
    // The list is asked for once, with the popup closed, and the first offer is in it too, so that
    // one is opened a second time. The taps go to points because the offers share one handler, and
    // go() without an index would press number 0 each time.
    for (const Control& control : game.controls()) {
        if (control.handler == "Shop_Unit.Press_Button") {
            game.tap(control.point);
            game.wait(Visitor::settling_seconds);
            game.check();
            game.go("Shop_Buywindow.Close_BuyButton");
        }
    }
}

}  // namespace

void shop(Visitor& game) {
    constexpr int cards_in_pack = 11;

    game.advance_to(22);
    game.open_tab("LoadShopScean");
    game.stop("card_packs");
    game.visit("Shop.PremiumCardPack_11", "pack", 2);
    game.visit(next_prize, "pack_card", 2);
    // With 11 the counter runs from 2 to 9, which is eight presses. The pictured ones on either
    // side make it ten, and one more follows the last picture.
    for (int card = 2; card + 1 < cards_in_pack; ++card) {
        game.go(next_prize);
        game.wait(1);
    }
    game.visit(next_prize, "pack_last_card", 2);
    game.go(next_prize);

    browse(game, "Select_PackageTap", "bundles");
    browse(game, "Select_PrismTap", "prism");
    browse(game, "Select_PotionTap", "supplies");
    // Shop.OpenWindow is pressed after each of these, before the next shelf is looked for.
    for (const auto& [handler, name] : {std::pair{"Open_LuckyBox", "lucky_boxes"},
                                        {"Open_PrismAGold", "exchange"},
                                        {"Open_PackageBox", "armoury"}}) {
        browse(game, handler, name);
        game.go("Shop.OpenWindow");
    }
    browse(game, "Open_Medal", "medals");
    game.go_to_object("SilverMedal");
    game.visit("Shop_Buywindow.Open_RandomBox", "medal", 2);
    game.visit("Shop.Open_Button", "medal_prize", 2);
}

void field(Visitor& game) {
    game.advance_to(22);
    game.open_tab("LoadFieldScean");
    game.stop("sites");
    game.visit("Field.Button_Gold", "gathering", 0.8);
    game.visit("Tapjoy_Field.Open_TapjoyOfferWall", "offer_wall");
    game.visit("OfferRow.take", "offer_taken");
    game.go("ServiceNotice.close");
    game.go("OfferList.close");
    game.wait(3);
    game.visit("Tapjoy_Field.ShowRewardedAd", "video", 3);
}

void gamble(Visitor& game) {
    constexpr int winning_draw = 70;

    game.advance_to(22);
    game.open_tab("LoadGamBleScean");
    game.stop("machine");
    // The draw is fixed before the spin is started.
    game.rolls({winning_draw});
    game.visit("Slot_machine.Spinning", "spinning", 0.5);
    game.wait_for_object("Win");
    game.stop("win", 0.1);
}

}  // namespace playtest::tour
