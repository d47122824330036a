/*
 * Shows three card offers that last for a day. On start `CheckTime` compares today with the saved
 * day, lets `Choice` draw and save new rows when they differ, and has `Do_DailyShop` build a panel
 * for each saved row. Only row numbers are saved, so the names, faces and costs are looked up in
 * the card table each time.
 */
#include "rewards_shops/daily_shop.h"

#include "core/items.h"
#include "core/keys.h"
#include "core/parser.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"
#include "platform/services/clock.h"
#include "platform/storage/save_store.h"
#include "platform/widgets/grid.h"
#include "rewards_shops/rarity.h"

namespace rewards_shops {
namespace {

namespace keys = core::keys;

constexpr int offer_count = 3;
/// The offers come from this many rows at the top of the table of cards.
constexpr int rows_on_offer = 59;

}  // namespace

void DailyShop::describe(Description<DailyShop> type) {
    DECLARE(type, Parser, Parent, Templet, CharacterFace, CharacterName, BoundColor, Cost_T, Cost);
    DECLARE(type, CheckTime, Choice, Do_DailyShop);
}

void DailyShop::on_start() {
    Parser = find<core::Parser>("Parser");
    CheckTime();
}

void DailyShop::CheckTime() {
    const int today = engine().clock().now().day();
    // No day of the month is 0, so a fresh save draws its offers before they are read.
    if (save().get_or(keys::DailyShop, 0) != today) {
        save().set(keys::DailyShop, today);
        Choice();
    }
    Do_DailyShop();
    Parent->get<platform::Grid>().reposition();
}

void DailyShop::Choice() {
    for (int offer = 0; offer < offer_count; ++offer) {
        // Each draw stands alone, so one card can come up twice.
        save().set(keys::daily_shop_offer(offer), random().range(0, rows_on_offer));
    }
}

void DailyShop::Do_DailyShop() {
    for (int offer = 0; offer < offer_count; ++offer) {
        const int row = save().get(keys::daily_shop_offer(offer));
        CharacterFace->try_set_picture(core::face_picture(fmt::format("Character_{}", row)));
        const core::Row& card = Parser->Character_Base_List[row];
        CharacterName->set_term(core::name_term(card.text("CharacterID")));
        if (const Rarity* rarity = find_rarity(card.text("Rarity"))) {
            BoundColor->color = rarity->frame;
            Cost = rarity->daily_cost;
        }
        Cost_T->set_text(std::to_string(Cost));
        // Comes last, when the template holds all of this offer.
        Templet->copy(Parent.get());
    }
}

}  // namespace rewards_shops
