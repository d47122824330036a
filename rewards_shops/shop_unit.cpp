/*
 * Pressing a shop entry copies what it shows, with its box ID, into the buy popup, which later
 * charges by the copied price text and currency picture.
 */
#include "rewards_shops/shop_unit.h"

#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"
#include "rewards_shops/shop_buywindow.h"

namespace rewards_shops {

void BoxOnSale::describe(Description<BoxOnSale> type) {
    DECLARE(type, Name, Descrription, Price, Image, Goods, RandomboxID);
}

void Shop_Unit::describe(Description<Shop_Unit> type) {
    BoxOnSale::describe(type);
    DECLARE(type, Buy_Window, Press_Button);
}

void Shop_Unit::Press_Button() {
    Shop_Buywindow& popup = *Buy_Window;
    popup.Name->set_text(Name->text());
    popup.Descrription->set_text(Descrription->text());
    popup.Price->set_text(Price->text());
    popup.Image->picture = Image->picture;
    // The entry's own icon scale is not carried over; the popup uses a fixed one.
    popup.Image->object().set_scale(natural_sprite_scale);
    popup.Goods->picture = Goods->picture;
    popup.RandomboxID = RandomboxID;
    popup.show();
}

}  // namespace rewards_shops
