#pragma once

#include <string>

#include "rewards_shops/vocabulary.h"

namespace platform {
class Sprite;
}

namespace rewards_shops {

class Shop_Buywindow;

/// A box on sale, as both its entry and the buy popup show it.
class BoxOnSale : public Behaviour {
public:
    static void describe(Description<BoxOnSale> type);

    Ref<platform::Label> Name;
    Ref<platform::Label> Descrription;
    /// Its text is the price, in plain digits.
    Ref<platform::Label> Price;
    Ref<platform::Sprite> Image;
    /// The name of its picture is the currency: "Prism" or "Gold".
    Ref<platform::Image> Goods;
    std::string RandomboxID;
};

/// An entry of the shop, which hands its box to the buy popup.
class Shop_Unit : public BoxOnSale {
public:
    static void describe(Description<Shop_Unit> type);

    void Press_Button();

    Ref<Shop_Buywindow> Buy_Window;
};

}  // namespace rewards_shops
