/*
 * Runs the shop screen: it slides tabs in and out, swaps the menu for a page, sells card packs for
 * prism and reveals the prizes of a direct draw one by one. Tab taps start switch_to as a routine,
 * and since several may be waiting at once, tabs_arrived_ lets a later one notice an earlier
 * arrival. A pack passes can_open_box, then the payment, then Reward_Text. Direct draws are
 * prepared by Shop_Buywindow, which fills the lists here and holds the count that Open_Button
 * advances.
 */
#include "rewards_shops/shop.h"

#include "core/holders.h"
#include "core/tween.h"
#include "core/vfx.h"
#include "core/wallet.h"
#include "platform/audio/audio_source.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"
#include "platform/storage/save_store.h"
#include "rewards_shops/reward_text.h"
#include "rewards_shops/shop_buywindow.h"

namespace rewards_shops {
namespace {

namespace keys = core::keys;

// In prism.
constexpr int one_card_price = 270;
// Ten times the single price, so the eleventh card is free.
constexpr int eleven_cards_price = 2700;

constexpr float slide_seconds = 0.4f;
constexpr float quick_slide_seconds = 0.2f;

void show_price(const std::vector<Ref<platform::Label>>& labels, int price) {
    for (const Ref<platform::Label>& label : labels) {
        label->set_text(std::to_string(price));
    }
}

}  // namespace

void Shop::describe(Description<Shop> type) {
    CenterMessage::describe(type);
    DECLARE(type, Reward_Text, VFX, Tween, OneCard_Prices, ElevenCards_Prices, test_ui, Main,
            HeroTap, Bulluchi, Left_Ob, Right_Ob, Left_In, Right_In, Left_Out, Right_Out,
            Select_Background, Manu, LuckyBox, PrsimAGold, PackageBox, Medal, ChoiceItemName,
            ChoiceItemNumber, OpenItem_inGrid, BuyWindow, Open_Ob_Parent, OpenBox, Ene_Ob, Open_FX1,
            Open_FX2, audiosource, OpenSound);
    DECLARE(type, Select_HeroTap, Select_PackageTap, Select_PrismTap, Select_PotionTap,
            Select_HeroTap_C, Select_PackageTap_C, Select_PrismTap_C, Select_PotionTap_C,
            OpenWindow, Open_LuckyBox, Open_PrismAGold, Open_PackageBox, Open_Medal, Show_Main);
    DECLARE(type, PremiumCardPack_11, PremiumCardPack_1, SpecialCardPack_11, SpecialCardPack_1,
            FantasyCardPack_11, FantasyCardPack_1, DebakPack_11, DebakPack_1, Check_Network,
            Send_CenterMassage, Open_Button, End_Button, DeleteAllchilds);
}

// The two test texts enclose the lookups: a screen that still reads "test_1" did not get past
// them.
void Shop::on_start() {
    test_ui->set_text("test_1");
    Reward_Text = find<rewards_shops::Reward_Text>("Reward_Text");
    VFX = find<core::VFX>("VFX");
    test_ui->set_text("test_2");
    show_price(OneCard_Prices, one_card_price);
    show_price(ElevenCards_Prices, eleven_cards_price);
}

// Tabs and pages.

Routine Shop::switch_to(Tab tab) {
    put_away_all_but(tab);
    for (const Tab each : {Hero, Package, Prism, Potion}) {
        Select_Background[each]->set_shown(each == tab);
    }
    // Suppose Hero and then Package are tapped within one slide, and both read 0 here. Hero
    // arrives first, finds 0 and leaves 1. Package then finds 1 instead of 0, so it puts Hero away
    // again before sliding in.
    const int arrived_before = tabs_arrived_;
    co_await seconds(slide_seconds);

    // A tab that was tapped just before this one has come in meanwhile.
    if (tabs_arrived_++ != arrived_before) {
        put_away_all_but(tab);
    }
    Bulluchi->set_shown(tab != Hero);
    if (tab == Hero) {
        HeroTap->show();
    } else {
        slide_pair(tab, Left_In, Right_In, slide_seconds);
    }
}

// Sends the other pairs out without asking whether they are in, so it can be called again after
// the wait. The hero tab has no side panels and is simply hidden.
void Shop::put_away_all_but(Tab tab) {
    if (tab != Hero) {
        HeroTap->hide();
    }
    for (const Tab other : {Package, Prism, Potion}) {
        if (other != tab) {
            slide_pair(other, Left_Out, Right_Out,
                       tab == Hero ? quick_slide_seconds : slide_seconds);
        }
    }
}

void Shop::slide_pair(Tab tab, Ref<Object> left_aim, Ref<Object> right_aim, float duration) {
    // The panel arrays start at Package, so Package is 0 and Potion is 2. Hero would give -1 and
    // must not be passed.
    VFX->OneMoveTween(Left_Ob[tab - Package], left_aim, duration);
    VFX->OneMoveTween(Right_Ob[tab - Package], right_aim, duration);
}

void Shop::OpenWindow() {
    const bool wants_exchange = save().get(keys::Show_Window) == "PrsimAGold";
    Manu->set_shown(!wants_exchange);
    LuckyBox->hide();
    PackageBox->hide();
    Medal->hide();
    PrsimAGold->set_shown(wants_exchange);
    // The request is used up here, so the next opening shows the menu again.
    if (wants_exchange) {
        save().set(keys::Show_Window, core::none);
    }
}

// Hides no other page. OpenWindow does that when it returns to the menu, from which the next page
// is chosen.
void Shop::open_page(Object& page) {
    Manu->hide();
    page.show();
    Main->hide();
}

// Card packs.

void Shop::PremiumCardPack_11() {
    // The box ID is spelled unlike the method. It is the key handed to Reward_Text, so changing it
    // here alone would ask for a different box.
    buy_pack_online("PrimiumCardPack_11", eleven_cards_price);
}

void Shop::PremiumCardPack_1() {
    buy_pack_online("PrimiumCardPack_1", one_card_price);
}

void Shop::SpecialCardPack_11() {
    buy_pack_online("SpecialCardPack_11", eleven_cards_price);
}

void Shop::SpecialCardPack_1() {
    buy_pack_online("SpecialCardPack_1", one_card_price);
}

void Shop::FantasyCardPack_11() {
    buy_pack_online("FantasyCardPack_11", eleven_cards_price);
}

void Shop::FantasyCardPack_1() {
    buy_pack_online("FantasyCardPack_1", one_card_price);
}

void Shop::DebakPack_11() {
    buy_pack("DebakPack_11", eleven_cards_price);
}

void Shop::DebakPack_1() {
    buy_pack("DebakPack_1", one_card_price);
}

// Checks the network before anything is paid. The Debak packs call buy_pack directly and do
// without this check.
void Shop::buy_pack_online(std::string_view box, int price) {
    if (Check_Network()) {
        buy_pack(box, price);
    }
}

// Whether the box can be opened is settled before the prism is taken, because nothing here gives
// it back.
void Shop::buy_pack(std::string_view box, int price) {
    if (!Reward_Text->can_open_box(box)) {
        return;
    }
    if (!core::try_spend(save(), keys::Prism, price)) {
        refuse("NotEnoughPrism");
        return;
    }
    Reward_Text->Open_RandomBox(box, object());
}

// The direct draw's reveal.

void Shop::Open_Button() {
    // A reference, so the increment below advances the popup's own count. With three prizes,
    // presses one to three reveal entries 0 to 2, the third also shows Ene_Ob, and the fourth
    // closes the window and resets the count.
    int& revealed = BuyWindow->OpenCount;
    if (revealed >= std::ssize(ChoiceItemName)) {
        End_Button();
        revealed = 0;
        DeleteAllchilds(Open_Ob_Parent);
        return;
    }
    Object& entry = *OpenItem_inGrid.at(revealed);
    entry.show();
    audiosource->play_once(OpenSound);
    Object& effect = random().range(0, 2) == 1 ? *Open_FX1 : *Open_FX2;
    // Both are hidden first, so the chosen effect goes from hidden to shown even when it was also
    // the last one used.
    Open_FX1->hide();
    Open_FX2->hide();
    effect.set_world_position(entry.world_position());
    effect.show();
    if (++revealed == std::ssize(ChoiceItemName)) {
        Ene_Ob->show();
    }
}

void Shop::End_Button() {
    OpenBox->hide();
    Ene_Ob->hide();
    // Or the last one would play again as the window next opens.
    Open_FX1->hide();
    Open_FX2->hide();
}

void Shop::DeleteAllchilds(Ref<Object> pObj) {
    core::clear_holder(pObj);
}

}  // namespace rewards_shops
