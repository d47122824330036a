/*
 * Keeps a list of item tiles and tells when the large card above it must be filled again. Tiles
 * are found by object name, which add_tile sets to the item's id, and highlighting and scrolling
 * both depend on that. Rebuild_List empties the list, has the derived screen add its tiles, then
 * lays them out.
 */
#include "collections/item_screen.h"

#include <algorithm>

#include "core/captions.h"
#include "core/items.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/scroll_view.h"

namespace collections {

void ItemTile::describe(Description<ItemTile> type) {
    DECLARE(type, Level_V, ItemIcon, SelectedBackGround, Equip_Icon);
}

void ItemScreen::describe(Description<ItemScreen> type) {
    UpgradeScreen::describe(type);
    DECLARE(type, Item_Templet, Item_Parent, Equipped_Mark);
    DECLARE(type, Make_AllItem_UIAsset, Rebuild_List);
}

void ItemScreen::Rebuild_List() {
    DeleteAllchilds(Item_Parent->object());
    Make_AllItem_UIAsset();
    Item_Parent->reposition();
}

ItemTile& ItemScreen::add_tile(const std::string& id, int row, int level, bool equipped) {
    constexpr float tile_scale = 0.6f;
    Object& copy = Item_Templet->copy(&Item_Parent->object());
    copy.set_name(id);
    copy.set_scale(tile_scale);
    auto& tile = copy.get<ItemTile>();
    core::show_level(*tile.Level_V, level);
    tile.Equip_Icon->set_shown(equipped);
    tile.ItemIcon->try_set_picture(core::icon_picture(id));
    tile.ItemIcon->object().set_name(std::to_string(row));
    copy.show();
    // Forgets the row on the card, so the next card_is_stale reports a change. The refill that
    // follows is what highlights the new tile; with the same row and an unchanged save it would
    // not happen otherwise.
    filled_row_ = no_row;
    return tile;
}

Object* ItemScreen::tile_of(std::string_view id) const {
    const std::vector<Object*>& tiles = Item_Parent->object().children();
    const auto found = std::ranges::find(tiles, id, &Object::name);
    return found == tiles.end() ? nullptr : *found;
}

void ItemScreen::move_highlight(std::string& highlighted, const std::string& id) {
    // When both ids are the same nothing is hidden, and the tile is simply lit again, as a rebuilt
    // list needs. An id without a tile is passed over.
    if (const Object* tile = tile_of(highlighted); tile && highlighted != id) {
        tile->get<ItemTile>().SelectedBackGround->hide();
    }
    if (const Object* tile = tile_of(id)) {
        tile->get<ItemTile>().SelectedBackGround->show();
    }
    highlighted = id;
}

void ItemScreen::scroll_to(std::string_view id) {
    if (const Object* tile = tile_of(id)) {
        Item_Parent->object().get<platform::ScrollView>().bring_to_middle(*tile);
    }
}

void ItemScreen::equip(const platform::Key<std::string>& slot, const std::string& id) {
    // Equipping what is already equipped neither saves nor celebrates, but the list is still
    // rebuilt.
    if (save().get(slot) != id) {
        save().set(slot, id);
        celebrate("ui/equip");
    }
    Rebuild_List();
}

bool ItemScreen::card_is_stale(int row) {
    // Asked into a local first, so that it runs on each call. Inside the `||` below, a changed row
    // would skip it, and the same save would be reported as new the next time.
    const bool saved_anew = watch_.sees_change(save());
    return std::exchange(filled_row_, row) != row || saved_anew;
}

}  // namespace collections
