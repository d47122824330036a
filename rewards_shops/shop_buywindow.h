#pragma once

#include "core/keys.h"
#include "rewards_shops/shop_unit.h"

namespace core {
class Parser;
}

namespace rewards_shops {

struct Prize;
class Reward_Text;
class Shop;

/// Draws a sprite at one canvas pixel to a pixel of its picture.
inline constexpr Vec3 natural_sprite_scale{100, 100, 1};

/// The popup that sells the box of the entry last pressed. Its buy button is bound to one of two
/// ways of opening that box.
class Shop_Buywindow : public BoxOnSale {
public:
    static void describe(Description<Shop_Buywindow> type);

    /// Takes the price and opens the box in the reward overlay.
    void Button_Open_RandomBox();
    /// The direct draw: takes the price, credits a fixed amount from every group and lays the
    /// prizes out, hidden, for the shop's own reveal.
    void Open_RandomBox();
    void Close_BuyButton() { BuyButtonWindow->hide(); }

    Ref<core::Parser> Parser;
    Ref<rewards_shops::Reward_Text> Reward_Text;
    Ref<Object> BuyButtonWindow;
    Ref<Shop> Shop_UI;
    /// The balance and the price at the last attempt to pay.
    int good_Number = 0;
    int Price_int = 0;

    // The direct draw's window. `Open_Ob` is filled in and copied for each prize.
    Ref<Object> Open_Window;
    Ref<Object> Open_Parent;
    Ref<Object> Open_Ob;
    Ref<platform::Sprite> OpenItemIcon;
    Ref<platform::Image> ColorBound;
    Ref<platform::Label> OpenItemName;
    Ref<platform::Label> OpenItemAmount;
    /// The weight of the group that is being drawn.
    int ProNu = 0;
    /// How many of its prizes the shop has revealed.
    int OpenCount = 0;

private:
    void on_start() override;

    /// Null when `Goods` shows neither prism nor gold.
    const platform::Key<int>* currency() const;
    /// Takes the price, or has the shop say that it is too much.
    [[nodiscard]] bool charge(const platform::Key<int>& funds);
    Object& add_entry(const Prize& prize);
};

}  // namespace rewards_shops
