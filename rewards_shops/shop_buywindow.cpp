/*
 * Sells the box that a shop entry copied into this popup, in one of two ways.
 * Button_Open_RandomBox takes the payment and leaves the opening to Reward_Text, while
 * Open_RandomBox draws and credits the prizes itself and lays out hidden entries for
 * Shop::Open_Button to reveal. Both read the currency from the picture in Goods and the amount
 * from the text of Price, so the widgets are the data that the sale runs on.
 */
#include "rewards_shops/shop_buywindow.h"

#include "core/parser.h"
#include "core/wallet.h"
#include "platform/numbers.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"
#include "platform/storage/save_store.h"
#include "platform/widgets/grid.h"
#include "rewards_shops/rarity.h"
#include "rewards_shops/reward_text.h"
#include "rewards_shops/shop.h"

namespace rewards_shops {
namespace {

namespace keys = core::keys;

/// Divided by the size that an icon is drawn at, it gives the scale that evens all icons out.
constexpr float icon_extent = 20;

int parse_price(std::string_view text) {
    const std::optional<int> price = platform::number_spelled<int>(text);
    if (!price) {
        // An unreadable price is reported as a failure rather than taken as 0, which would make
        // the box free.
        fail("the price \"{}\" is not a whole number", text);
    }
    return *price;
}

}  // namespace

void Shop_Buywindow::describe(Description<Shop_Buywindow> type) {
    BoxOnSale::describe(type);
    DECLARE(type, Parser, Reward_Text, BuyButtonWindow, Shop_UI, good_Number, Price_int,
            Open_Window, Open_Parent, Open_Ob, OpenItemIcon, ColorBound, OpenItemName,
            OpenItemAmount, ProNu, OpenCount);
    DECLARE(type, Button_Open_RandomBox, Open_RandomBox, Close_BuyButton);
}

void Shop_Buywindow::on_start() {
    OpenCount = 0;
    Parser = find<core::Parser>("Parser");
    Reward_Text = find<rewards_shops::Reward_Text>("Reward_Text");
}

const platform::Key<int>* Shop_Buywindow::currency() const {
    const std::string_view path = Goods->picture.path();
    // A path such as "ui/icons/Prism" yields "Prism". Without a slash, rfind returns npos, adding
    // 1 wraps to 0, and the whole path is the name.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    for (const platform::Key<int>* key : {&keys::Prism, &keys::Gold}) {
        if (key->name() == name) {
            return key;
        }
    }
    return nullptr;
}

bool Shop_Buywindow::charge(const platform::Key<int>& funds) {
    Price_int = parse_price(Price->text());
    const bool paid = core::try_spend(save(), funds, Price_int);
    // Read after the attempt, so with 300 prism and a price of 270 it becomes 30.
    good_Number = save().get(funds);
    if (!paid) {
        platform::play_sound(engine(), {"ui/refuse"});
        Shop_UI->start("Send_CenterMassage", fmt::format("Not Enough {}", funds.name()));
    }
    return paid;
}

void Shop_Buywindow::Button_Open_RandomBox() {
    if (const platform::Key<int>* funds = currency()) {
        // The order matters: charge runs only once the box is known to open. On a refusal the
        // popup stays open.
        if (!Reward_Text->can_open_box(RandomboxID) || !charge(*funds)) {
            return;
        }
        Reward_Text->Open_RandomBox(RandomboxID, Shop_UI->object());
    }
    Close_BuyButton();
}

void Shop_Buywindow::Open_RandomBox() {
    Shop& shop = *Shop_UI;
    // Emptied before the checks, so a refused draw leaves no earlier prizes to be revealed.
    shop.ChoiceItemName.clear();
    shop.ChoiceItemNumber.clear();
    const platform::Key<int>* funds = currency();
    if (!Reward_Text->can_open_box(RandomboxID, BoxKind::Direct) || (funds && !charge(*funds))) {
        return;
    }
    const std::vector<Prize> prizes =
        RandomBox::load(engine(), RandomboxID, BoxKind::Direct).draw_direct(random(), ProNu);
    for (const Prize& prize : prizes) {
        // Prizes are credited at the draw; the reveal later only displays them.
        core::credit(save(), prize_key(prize.id), prize.amount);
        shop.ChoiceItemName.push_back(prize.id);
        shop.ChoiceItemNumber.push_back(prize.amount);
    }
    Close_BuyButton();
    Open_Window->show();

    // The end button leaves the last draw's entries and count behind.
    OpenCount = 0;
    shop.DeleteAllchilds(Open_Parent);
    shop.OpenItem_inGrid.clear();
    for (const Prize& prize : prizes) {
        shop.OpenItem_inGrid.emplace_back(add_entry(prize));
    }
    Open_Parent->get<platform::Grid>().reposition();
}

// Fills in the shared template and then copies it, so the contents must be set before the copy is
// made. The icon's scale is put back afterwards, or a character drawn next would inherit the scale
// of an item.
Object& Shop_Buywindow::add_entry(const Prize& prize) {
    Object& icon = OpenItemIcon->object();
    const Vec3 face_scale = icon.scale();
    OpenItemIcon->try_set_picture(prize_icon(prize.id));
    if (core::kind_of(prize.id) == core::ItemKind::Character) {
        if (const Rarity* rarity = find_rarity(Parser->character(prize.id).text("Rarity"))) {
            ColorBound->color = rarity->frame;
        }
    } else if (OpenItemIcon->picture) {
        // The drawn size depends on the current scale, so a known scale is set before measuring.
        // An icon then drawn at 40 by 20 gets 0.5 by 1.
        icon.set_scale(natural_sprite_scale);
        icon.set_scale({icon_extent / OpenItemIcon->world_rect().size(), 1});
    }
    OpenItemName->set_term(prize_term(prize.id));
    OpenItemAmount->set_text(fmt::format("+{}", prize.amount));

    Object& entry = Open_Ob->copy(Open_Parent.get());
    entry.hide();
    icon.set_scale(face_scale);
    return entry;
}

}  // namespace rewards_shops
