#pragma once

#include "collections/collection_screen.h"
#include "platform/storage/save_watch.h"

namespace collections {

/// One owned weapon or pet in a list.
class ItemTile : public Behaviour {
public:
    static void describe(Description<ItemTile> type);

    Ref<Label> Level_V;
    Ref<Image> ItemIcon;
    Ref<Object> SelectedBackGround;
    Ref<Object> Equip_Icon;
};

/// A list of tiles under a large card that shows one of them: the weapon and the pet screen.
class ItemScreen : public UpgradeScreen {
public:
    static void describe(Description<ItemScreen> type);

    Ref<Object> Item_Templet;
    /// Holds the tiles and lays them out.
    Ref<platform::Grid> Item_Parent;
    /// Covers the equip button while the card shows what is equipped.
    Ref<Object> Equipped_Mark;

    virtual void Make_AllItem_UIAsset() = 0;
    /// Replaces the tiles. A result overlay asks for this when it closes.
    void Rebuild_List();

protected:
    ItemTile& add_tile(const std::string& id, int row, int level, bool equipped);
    /// Moves the highlight from the tile that `highlighted` names to that of `id`.
    void move_highlight(std::string& highlighted, const std::string& id);
    /// Null when the list has none for that item.
    Object* tile_of(std::string_view id) const;
    void scroll_to(std::string_view id);
    void equip(const platform::Key<std::string>& slot, const std::string& id);

    /// Whether the save, the list or the row has changed since this was last asked.
    bool card_is_stale(int row);

private:
    static constexpr int no_row = -1;

    platform::SaveWatch watch_;
    int filled_row_ = no_row;
};

}  // namespace collections
