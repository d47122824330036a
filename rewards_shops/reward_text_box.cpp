/*
 * Runs the random box window. `Open_RandomBox` checks the table, draws and grants the prizes,
 * stores them in two parallel lists, builds a covered tray and starts the first reveal. Each run
 * of `Open_Button_C` uncovers the prize at `OpenCount` and then moves the count on; a run that
 * finds none left closes the window. Tray entries, covers and both lists share one index, so they
 * have to be built and cleared together.
 */
#include "core/holders.h"
#include "core/parser.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/widgets/grid.h"
#include "rewards_shops/flashes.h"
#include "rewards_shops/reward_fx.h"
#include "rewards_shops/reward_text.h"

namespace rewards_shops {
namespace {

using core::ItemKind;

constexpr std::size_t reveal_clip = 1;
// Plays on `Cash_Before` for the 0.2 seconds before the item appears. The bursting effect then
// stays on `Cash_After` until the next reveal or the closing.
constexpr std::string_view gathering_effect = "Prefabs/pf_vfx-ult_demo_psys_loop_nucleus";
constexpr std::string_view bursting_effect = "Prefabs/pf_vfx-ult_demo_psys_loop_rift";

/// The boxes that this screen opens scale the gold and iron of every group.
constexpr std::string_view lobby_screen = "UI_MapScene";

constexpr float tray_entry_scale = 0.5f;
constexpr Vec3 portrait_position{-782, -63, 0};
constexpr Vec3 icon_position{-782, 110, 0};
constexpr Vec2 portrait_size{540};
constexpr Vec2 icon_size{320};

}  // namespace

bool Reward_Text::can_open_box(std::string_view RandomboxID, BoxKind kind) {
    try {
        // The loaded box is thrown away; only whether loading fails matters. Failures of other
        // types are not caught here.
        RandomBox::load(engine(), RandomboxID, kind);
        return true;
    } catch (const platform::Failure& failure) {
        engine().report(this, "opening a box", failure.what());
        refuse("Box_Unavailable");
        return false;
    }
}

void Reward_Text::Open_RandomBox(std::string_view RandomboxID, Ref<Object> MainUI) {
    if (!can_open_box(RandomboxID)) {
        return;
    }
    // The table is loaded a second time, now to draw from it. `MainUI` must be set, as its name
    // decides whether every group is scaled.
    const std::vector<Prize> prizes =
        RandomBox::load(engine(), RandomboxID)
            .draw(random(), ProNu, save().get(core::keys::Clear_Normal_Map_Index),
                  MainUI->name() == lobby_screen);
    ChoiceItemName.clear();
    ChoiceItemNumber.clear();
    for (const Prize& prize : prizes) {
        // Paid out before the first reveal, so leaving the window early costs the player nothing.
        grant(engine(), prize);
        ChoiceItemName.push_back(prize.id);
        ChoiceItemNumber.push_back(prize.amount);
    }
    if (RandomboxID.find("_11") != std::string_view::npos) {
        save().set(core::keys::Achivement_Box11, true);
    }
    if (RandomboxID.find("_1") != std::string_view::npos) {
        save().set(core::keys::Achivement_Box1, true);
    }

    // Needs the lists filled above, and must come before the first reveal, which takes the number
    // of prizes from the tray.
    build_tray();
    open(*Randombox_Ob);
    MainUI_Here = MainUI;
    MainUI_Here->hide();
    OpenCount = 0;
    // A reveal still waiting from an earlier box would raise `OpenCount` when it resumed, and a
    // prize would be skipped. If nothing was drawn, the run started next closes the window and
    // shows the hidden screen again, so `MainUI_Here` has to be set by now.
    stop("Open_Button_C");
    Open_Button();
}

void Reward_Text::build_tray() {
    DeleteAllchilds(Open_Ob_Parent);
    DeleteAllchilds(Cover_Parent);
    OpenItem_inGrid.clear();
    for (const std::string& id : ChoiceItemName) {
        const ItemKind kind = core::kind_of(id);
        OpenItemIcon->try_set_picture(prize_icon(id));
        StarGrid_Templet->set_shown(kind != ItemKind::Currency);
        CombatType->set_shown(kind == ItemKind::Character);
        if (kind == ItemKind::Character) {
            const core::Row& card = Parser->character(id);
            CombatType->try_set_picture(core::combat_type_picture(card.text("CombatType")));
            OpenItemBack->try_set_picture(core::rarity_picture(card.text("Rarity")));
        } else {
            // The one template is refilled for each prize, so without this a weapon after a card
            // would keep the card's rarity background.
            OpenItemBack->set_picture("panel");
        }
        ItemNameInGrid->set_term(prize_term(id));

        Object& entry = Open_Ob->copy(Open_Parent.get());
        // Hidden until its turn; the cover copied below stands in its place and goes when the
        // entry is shown.
        entry.hide();
        entry.set_scale(tray_entry_scale);
        OpenItem_inGrid.emplace_back(entry);
        Cover_Ob->copy(Cover_Parent.get());
    }
    // The grids are laid out once, after all copies have been added.
    Open_Parent->get<platform::Grid>().reposition();
    Cover_Parent->get<platform::Grid>().reposition();
}

void Reward_Text::Open_Button() {
    start("Open_Button_C");
}

Routine Reward_Text::Open_Button_C() {
    const int place = OpenCount;
    const auto prize_count = std::ssize(OpenItem_inGrid);
    // With three prizes, counts 0, 1 and 2 each reveal one, and the next press finds 3 and closes.
    // An empty tray closes at once.
    if (place < 0 || place >= prize_count) {
        close_box();
        co_return;
    }
    const Prize prize{ChoiceItemName.at(place), ChoiceItemNumber.at(place)};
    play_clip(reveal_clip);
    const bool is_last = place == prize_count - 1;
    OpenNext->set_shown(!is_last);
    Confirm_Ob->set_shown(is_last);
    // Stays hidden until the count has moved on, so that a press during the flash can't start the
    // same reveal again.
    Button_Randombox->hide();
    OpenItemName->hide();
    OpenItemImage->hide();
    OpenItem_inGrid[place]->show();
    Cover_Parent->child(place).hide();
    RewardFX->Camera_Parent->show();
    DeleteAllchilds(RewardFX->Cash_After);
    RewardFX->place(gathering_effect, *RewardFX->Cash_Before);
    co_await seconds(0.2f);

    // The gathering effect ends in the same step in which the burst and the item appear.
    DeleteAllchilds(RewardFX->Cash_Before);
    RewardFX->place(bursting_effect, *RewardFX->Cash_After);
    show_prize(prize.id, prize.amount);
    co_await play_flash(prize_flash, Forward_Sprite, RewardFX);

    // Raised only after the flash, so a routine stopped earlier leaves the count on the same
    // prize.
    ++OpenCount;
    Button_Randombox->show();
}

// Refills the one large view, so every part that depends on the kind is set again for each prize.
// The amount is written for all kinds but shown for currencies only; stars and combat type are for
// cards, the frame for weapons and pets.
void Reward_Text::show_prize(const std::string& id, int amount) {
    const ItemKind kind = core::kind_of(id);
    const bool is_card = kind == ItemKind::Character;
    Resource_Count->set_shown(kind == ItemKind::Currency);
    Resource_Count->set_text(std::to_string(amount));
    Randombox_Frame->set_shown(kind == ItemKind::Weapon || kind == ItemKind::Pet);
    StarGrid->set_shown(is_card);
    CombatType_inCenter->set_shown(is_card);
    if (is_card) {
        const core::Row& card = Parser->character(id);
        core::show_stars(Star, card.number("Grade"));
        CombatType_inCenter->try_set_picture(core::combat_type_picture(card.text("CombatType")));
    }
    OpenItemName->set_term(prize_term(id));
    OpenItemImage->object().set_position(is_card ? portrait_position : icon_position);
    OpenItemImage->size = is_card ? portrait_size : icon_size;
    OpenItemImage->try_set_picture(is_card ? core::body_picture(id) : core::icon_picture(id));
    OpenItemName->show();
    OpenItemImage->show();
}

void Reward_Text::close_box() {
    // The screen that opened the box may have gone with its scene.
    if (MainUI_Here) {
        MainUI_Here->show();
    }
    // Only `Cash_After` needs emptying here, because each finished reveal has already cleared
    // `Cash_Before`.
    close_stage(*RewardFX->Cash_After, *Randombox_Ob);
    OpenCount = 0;
    DeleteAllchilds(Open_Ob_Parent);
    OpenItem_inGrid.clear();
}

// Unlike `close_box`, this leaves the tray, `OpenCount` and the stage as they are.
void Reward_Text::Close_BuyButton() {
    Randombox_Ob->hide();
    BackGroundButton->hide();
}

}  // namespace rewards_shops
