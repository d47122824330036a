#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/center_message.h"
#include "platform/audio/sound.h"
#include "rewards_shops/vocabulary.h"

namespace core {
class Tween;
class VFX;
}  // namespace core

namespace rewards_shops {

class Reward_Text;
class Shop_Buywindow;

/// The shop screen: its tabs and pages, the card packs, and the reveal of a direct draw.
class Shop : public core::CenterMessage {
public:
    static void describe(Description<Shop> type);

    void Select_HeroTap() { start("Select_HeroTap_C"); }
    void Select_PackageTap() { start("Select_PackageTap_C"); }
    void Select_PrismTap() { start("Select_PrismTap_C"); }
    void Select_PotionTap() { start("Select_PotionTap_C"); }
    Routine Select_HeroTap_C() { return switch_to(Hero); }
    Routine Select_PackageTap_C() { return switch_to(Package); }
    Routine Select_PrismTap_C() { return switch_to(Prism); }
    Routine Select_PotionTap_C() { return switch_to(Potion); }

    /// Goes to the menu of pages, or to the exchange when "Show_Window" asks for that.
    void OpenWindow();
    void Open_LuckyBox() { open_page(*LuckyBox); }
    void Open_PrismAGold() { open_page(*PrsimAGold); }
    void Open_PackageBox() { open_page(*PackageBox); }
    void Open_Medal() { open_page(*Medal); }
    /// Brings back the tabs that a page hid.
    void Show_Main() { Main->show(); }

    void PremiumCardPack_11();
    void PremiumCardPack_1();
    void SpecialCardPack_11();
    void SpecialCardPack_1();
    void FantasyCardPack_11();
    void FantasyCardPack_1();
    void DebakPack_11();
    void DebakPack_1();
    bool Check_Network() { return require_network(); }

    /// Reveals the direct draw's next prize, or closes its window after the last.
    void Open_Button();
    void End_Button();
    void DeleteAllchilds(Ref<Object> pObj);

    Ref<rewards_shops::Reward_Text> Reward_Text;
    Ref<core::VFX> VFX;
    Ref<core::Tween> Tween;
    /// Tells a developer how far the screen's start got.
    Ref<platform::Label> test_ui;

    // The tabs. All but the heroes' are a pair of side panels that slide in over `Bulluchi`.
    Ref<Object> Main;
    Ref<Object> HeroTap;
    Ref<Object> Bulluchi;
    std::array<Ref<Object>, 3> Left_Ob, Right_Ob;
    Ref<Object> Left_In, Right_In, Left_Out, Right_Out;
    std::array<Ref<Object>, 4> Select_Background;

    /// On the packs' buttons.
    std::vector<Ref<platform::Label>> OneCard_Prices, ElevenCards_Prices;

    // The pages and their menu.
    Ref<Object> Manu;
    Ref<Object> LuckyBox, PrsimAGold, PackageBox, Medal;

    // The direct draw: its prizes, their entries, and the popup that counts the revealed ones.
    std::vector<std::string> ChoiceItemName;
    std::vector<int> ChoiceItemNumber;
    std::vector<Ref<Object>> OpenItem_inGrid;
    Ref<Shop_Buywindow> BuyWindow;
    Ref<Object> Open_Ob_Parent;
    Ref<Object> OpenBox;
    Ref<Object> Ene_Ob;
    Ref<Object> Open_FX1, Open_FX2;
    Ref<platform::AudioSource> audiosource;
    platform::Sound OpenSound;

private:
    /// In the order of `Select_Background`.
    enum Tab { Hero, Package, Prism, Potion };

    void on_start() override;

    Routine switch_to(Tab tab);
    void put_away_all_but(Tab tab);
    void slide_pair(Tab tab, Ref<Object> left_aim, Ref<Object> right_aim, float duration);
    void open_page(Object& page);

    void buy_pack(std::string_view box, int price);
    void buy_pack_online(std::string_view box, int price);

    int tabs_arrived_ = 0;
};

}  // namespace rewards_shops
