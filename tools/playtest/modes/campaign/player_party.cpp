// How the player spends what it has before a battle.

#include <algorithm>

#include "core/items.h"
#include "core/scenes.h"
#include "platform/failure.h"
#include "playtest/modes/campaign/player.h"

namespace playtest::campaign {
namespace {

namespace keys = core::keys;
using core::ItemKind;

// The shop's prices, as a player remembers them.
constexpr int potion_pouch_gold = 4000;
// This and the other prices only decide when to buy. pay() checks that the balance fell, not by
// how much.
constexpr int monster_chest_gold = 200'000;
constexpr int pack_prism = 270;
constexpr int jackpot_prism = 2700;

// A threshold for buying, not a limit: the last pouch may bring the stock above it.
constexpr int potions_to_carry = 8;
/// Single packs are bought until there are four cards of so many stars.
constexpr int lasting_grade = 5;
/// After that the player saves for jackpots, until it has so many cards of the highest grade.
constexpr int legends_wanted = 2;
/// The dearest upgrade step that is bought while saving for either.
constexpr int cheap_upgrade_prism = 70;

// The cards in the grid and those in the deck share this handler, so a target needs a piece of
// path as well.
constexpr std::string_view touch_card = "Character_Icon.OnPress";
constexpr std::string_view close_popup = "Popup_CharacterInfo.Close_Window";

/// The piece of a path that names the item's card or tile.
std::string path_of(const std::string& item) {
    // The slashes on both sides keep an id from matching a longer one that begins with it, as
    // Card_1 would match Card_10.
    return '/' + item + '/';
}

/// The item with the lowest price; nothing when none has one.
template <class Price>
std::optional<std::string> cheapest(std::vector<std::string> items, Price price) {
    // An empty optional compares as less than a price, so an item at its last level would
    // otherwise win as the cheapest. The list is a copy, so the caller's party stays whole.
    std::erase_if(items, [&](const std::string& item) { return !price(item); });
    // Among equal prices the first item wins, which for a party means the leftmost card.
    const auto found = std::ranges::min_element(items, {}, price);
    return found == items.end() ? std::nullopt : std::optional{*found};
}

}  // namespace

// New cards are bought before the deck is filled, and the party is settled before prisms, iron and
// gold go into improving it. Potions come first, so they have first call on the gold. An open card
// would cover what is needed next, so it is closed at the end.
void Player::prepare() {
    buy_potions();
    if (habits_.upgrades) {
        buy_monster_chest();
        buy_packs();
    }
    if (habits_.fills_deck) {
        fill_deck();
    }
    if (habits_.upgrades) {
        equip(holdings_.best_weapon(), keys::Weapon_Equip);
        equip(holdings_.best_pet(), keys::Pet_Equip);
        raise_skills();
        buy_upgrades();
        buy_levels();
    }
    close_card();
}

void Player::pay(Target control, const platform::Key<int>& currency) {
    const Point button = finger_.reach(control).point;
    // Read after the control is reached, because closing popups on the way there may change the
    // balance.
    const int before = holdings_[currency];
    finger_.tap(button);
    // The buying loops count on this: they run until the money is short, and a press that cost
    // nothing would keep them going for ever.
    if (holdings_[currency] >= before) {
        platform::fail("{} took none of {} {}", control.handler, before, currency.name());
    }
}

// The shop.

void Player::buy_potions() {
    constexpr double seconds_to_slide_in = 1;
    constexpr Target pouch{"Shop_Unit.Press_Button", "/PotionPouch/"};

    while (holdings_[keys::Potion] < potions_to_carry &&
           holdings_[keys::Gold] >= potion_pouch_gold) {
        finger_.visit(core::scenes::shop);
        // The pouch is out of reach while another tab is showing. The tab then slides in, and its
        // tiles should be at rest before one is pressed.
        if (!finger_.find(pouch)) {
            finger_.press({"Shop.Select_PotionTap"});
            game_.wait(seconds_to_slide_in);
        }
        finger_.press(pouch);
        pay({"Shop_Buywindow.Button_Open_RandomBox"}, keys::Gold);
        // Waits until the pouch can be pressed again, so that the next round starts from a clear
        // shop.
        finger_.reach(pouch);
    }
}

/// Spare gold goes on a chance of a better card, for as long as the chest may hold one.
void Player::buy_monster_chest() {
    constexpr int best_chest_grade = 4;
    constexpr Target chest{"Shop_Unit.Press_Button", "/MonsterChest/"};

    // One chest at most per call, and none once the player has a deck's worth of different cards
    // of the chest's best grade or higher.
    if (holdings_[keys::Gold] >= monster_chest_gold &&
        holdings_.cards_from_grade(best_chest_grade) < core::deck_size) {
        finger_.visit(core::scenes::shop);
        finger_.press({"Shop.Open_LuckyBox"});
        finger_.press(chest);
        pay({"Shop_Buywindow.Button_Open_RandomBox"}, keys::Gold);
        finger_.press({"Shop.Show_Main"});
    }
}

bool Player::wants_packs() const {
    return holdings_.cards_from_grade(lasting_grade) < core::deck_size;
}

bool Player::wants_jackpot() const {
    // The jackpot's turn comes only when packs are no longer wanted, so the two wishes never hold
    // together. When neither holds, the saving is over.
    return !wants_packs() && holdings_.cards_from_grade(core::highest_grade) < legends_wanted;
}

void Player::buy_packs() {
    constexpr std::array<std::string_view, 3> packs{
        "Shop.SpecialCardPack_1", "Shop.PremiumCardPack_1", "Shop.FantasyCardPack_1"};

    // The second visit brings the player back to the shop before the caller looks at the holdings
    // again.
    const auto buy = [this](std::string_view pack) {
        finger_.visit(core::scenes::shop);
        finger_.press({"Shop.Select_HeroTap"});
        pay({pack}, keys::Prism);
        finger_.visit(core::scenes::shop);
    };
    while (holdings_[keys::Prism] >= pack_prism && wants_packs()) {
        // Takes the three packs in turn. The count lasts from one battle to the next, so the
        // fourth pack bought, on whatever day, is again the first kind: 3 % 3 = 0.
        buy(packs.at(packs_bought_++ % packs.size()));
    }
    // Tested after the loop, since the last pack may just have brought the card that ends the wish
    // for packs. One jackpot at most is bought per call.
    if (holdings_[keys::Prism] >= jackpot_prism && wants_jackpot()) {
        buy("Shop.DebakPack_11");
    }
}

// The collections.

void Player::fill_deck() {
    // A card is judged by what a quarter of all gold so far would make of it.
    const int budget = habits_.upgrades ? static_cast<int>(accounts_.front().earned / 4) : 0;
    // The budget applies to each card by itself: with 1,000,000 gold earned, each is judged as if
    // 250,000 were spent on it. Without upgrades it is 0, so cards are compared at about their
    // present level.
    const std::vector<std::string> wanted = holdings_.best_deck(budget);
    int slot = 0;
    for (const std::string& card : wanted) {
        if (std::ranges::count(holdings_.deck(), card) == 0) {
            // Wanted cards stay where they are. With A, X and B in the deck and A, B and C wanted,
            // C skips A's slot and replaces X. The slot is not reset for the next card, as those
            // already passed hold wanted ones.
            while (std::ranges::count(wanted, holdings_[keys::deck(slot)]) > 0) {
                ++slot;
            }
            place_card(card, slot);
        }
    }
}

void Player::place_card(const std::string& card, int slot) {
    constexpr int page_of_all_owned = 0;
    constexpr Point grid{360, 1050};
    constexpr double seconds_to_glide = 0.6;

    finger_.visit(core::scenes::team);
    // The page is kept in the save and may be another one. Each press goes back one, and the save
    // is read again to see where that led.
    while (holdings_[keys::Character_Page] != page_of_all_owned) {
        finger_.press({"Character_Inven.Show_Previous_CharacterPage"});
    }
    finger_.wait_until([this] { return !game_.get("Character_Inven.Loading_Text").flag(); },
                       "the cards");
    const std::string path = path_of(card);
    finger_.scroll_to({touch_card, path}, grid);
    finger_.press({touch_card, path});
    // The card's button and later its draggable picture move into place, so a press or drag that
    // came too early could miss.
    game_.wait(seconds_to_glide);
    finger_.press({"Character_Inven.Button_Use"});
    game_.wait(seconds_to_glide);
    // Slots are counted from 0 and their objects from 1: slot 2 is Dec_3.
    finger_.drag(finger_.reach({"Character_Icon.OnDrag", "/Before_Equip/"}).point,
                 Driver::point_of(*game_.engine().find(fmt::format("Dec_{}", slot + 1))));
    // The save decides whether the drop worked, since the picture alone would not show that the
    // deck has changed.
    if (holdings_[keys::deck(slot)] != card) {
        platform::fail("{} was dropped on slot {}, and is not there", card, slot + 1);
    }
}

void Player::show_item(const std::string& item) {
    constexpr Point tiles{360, 1080};

    const std::string path = path_of(item);
    if (core::kind_of(item) == ItemKind::Character) {
        // Staying on a card that is already open spares closing and reopening it between
        // purchases. The popup must be found first, as its id means something only while it is
        // open.
        if (finger_.find({close_popup}) &&
            game_.get("Popup_CharacterInfo.CharacterID").text() == item) {
            return;
        }
        close_card();
        finger_.visit(core::scenes::team);
        const auto deck = holdings_.deck();
        const auto slot = std::ranges::find(deck, item) - deck.begin();
        // The path names both slot and card, which tells the deck's card from its twin in the
        // grid: the deck's third card, X, is looked for under /Dec_3/X/.
        return finger_.press({touch_card, fmt::format("/Dec_{}{}", slot + 1, path)});
    }
    close_card();
    const bool is_weapon = core::kind_of(item) == ItemKind::Weapon;
    finger_.visit(is_weapon ? core::scenes::weapons : core::scenes::pets);
    // An item that is already selected needs neither scrolling nor a press, so repeated purchases
    // for it go straight to the button.
    if (holdings_[is_weapon ? keys::SelectedWeapon : keys::SelectedPet] != item) {
        const Target tile{
            is_weapon ? "WeaponItem_Object.Display_Weapon" : "Pet_ItemObject.Display_Pet", path};
        finger_.scroll_to(tile, tiles);
        finger_.press(tile);
    }
}

void Player::close_card() {
    // Does nothing when no card is open, so it can be called from wherever the player is.
    finger_.try_press({close_popup});
}

void Player::equip(const std::string& item, const platform::Key<std::string>& worn) {
    // This also covers a player without a pet: best_pet() then gives core::none, which equals what
    // is worn, and no tile is looked for.
    if (holdings_[worn] != item) {
        show_item(item);
        const bool is_weapon = core::kind_of(item) == ItemKind::Weapon;
        finger_.press({is_weapon ? "Weapon_Inven.Do_Equip" : "Pet_Inven.Do_Equip"});
        finger_.wait_until([&] { return holdings_[worn] == item; }, item + " to be equipped");
    }
}

void Player::raise_skills() {
    for (const std::string& card : holdings_.deck()) {
        // One skill step per card and visit; further copies are used before the next battle.
        if (holdings_.can_raise_skill(card)) {
            show_item(card);
            finger_.press({"Popup_CharacterInfo.Do_SkillUP"});
        }
    }
}

/// The cheapest step in the party. While packs are wanted, only the first steps are worth it.
std::optional<std::string> Player::next_upgrade() const {
    std::vector<std::string> party = holdings_.deck();
    // Until the last chapter, each chapter's gift replaces the weapon.
    if (holdings_.stages_cleared() >= core::story_stage_count - core::stages_per_chapter) {
        party.push_back(holdings_[keys::Weapon_Equip]);
    }
    const bool saving = wants_packs() || wants_jackpot();
    // Prisms go into the pet only when nothing is being saved for.
    if (!saving && holdings_[keys::Pet_Equip] != core::none) {
        party.push_back(holdings_[keys::Pet_Equip]);
    }
    const auto item =
        cheapest(party, [this](const std::string& id) { return holdings_.upgrade_prism(id); });
    const int held = holdings_[keys::Prism];
    // With 500 prisms held while saving, a step for 60 is bought and one for 80 is not; otherwise
    // the limit is the full 500. As the cheapest step is the one tested, no dearer one need be
    // tried when it fails.
    const int limit = saving ? std::min(held, cheap_upgrade_prism) : held;
    return item && holdings_.upgrade_prism(*item) <= limit ? item : std::nullopt;
}

void Player::buy_upgrades() {
    // The choice is made anew after each roll, because the last one may have changed both the
    // prices and the balance. The loop ends at the latest when the prisms run short, as pay()
    // insists that each roll costs some.
    while (const std::optional<std::string> item = next_upgrade()) {
        const ItemKind kind = core::kind_of(*item);
        const Target roll{kind == ItemKind::Character ? "Popup_CharacterInfo.Do_Smelting"
                          : kind == ItemKind::Weapon  ? "Weapon_Inven.Do_Smelting"
                                                      : "Pet_Inven.Do_Smelting"};
        show_item(*item);
        pay(roll, keys::Prism);
        // A card's result may cover its popup, so the player waits until that is back. Weapons and
        // pets are rolled outside the team scene and pass at once.
        finger_.wait_until(
            [&] { return game_.scene() != core::scenes::team || finger_.find({close_popup}); },
            "the roll's result");
    }
}

/// Iron goes into the weapon, and gold into whichever level costs least.
void Player::buy_levels() {
    const std::string weapon = holdings_[keys::Weapon_Equip];
    // The price is asked again after each purchase, as it depends on the level just reached. An
    // empty one means the highest level.
    for (auto price = holdings_.level_iron(weapon); price && *price <= holdings_[keys::Iron];
         price = holdings_.level_iron(weapon)) {
        show_item(weapon);
        pay({"Weapon_Inven.Do_LevelUp"}, keys::Iron);
    }

    std::vector<std::string> party = holdings_.deck();
    party.push_back(weapon);
    const auto price = [this](const std::string& item) { return holdings_.level_gold(item); };
    // The cheapest level is picked again each time, which spreads gold evenly. With 300 gold and
    // prices of 100 and 250, the first is bought; if its next level costs 120, that follows, and
    // the 80 left buys nothing more.
    for (auto item = cheapest(party, price); item && price(*item) <= holdings_[keys::Gold];
         item = cheapest(party, price)) {
        if (*item == weapon) {
            // The weapon's gold level is bought with a button in the lobby, not on its own screen,
            // and an open card has to be closed before going there.
            close_card();
            finger_.visit(core::scenes::lobby);
            pay({"UI_MapScean.LevelUPWeapon"}, keys::Gold);
        } else {
            show_item(*item);
            pay({"Popup_CharacterInfo.Do_LevelUp"}, keys::Gold);
        }
    }
}

}  // namespace playtest::campaign
