// The lobby's list of the tower's floors.

#include <fmt/core.h>

#include "core/keys.h"
#include "core/parser.h"
#include "lobby/progress.h"
#include "lobby/ui_map_scean.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/render/panel.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/scroll_view.h"

namespace lobby {

namespace keys = core::keys;

namespace {

/// The rows of masonry below floor 1.
constexpr int base_rows = 5;
// How far the list moves for one floor.
constexpr float floor_height = 62;
/// The list's y when the row below floor 1 is in its middle.
constexpr float ground_y = 4736;
/// Where the list's window stands: the sum of its position and its clip offset.
constexpr Vec3 window_position{122, -410, -40};

/// A floor's name has "1" wherever its number goes.
std::string with_floor_number(std::string_view name, int floor) {
    // The result is built apart from the name, so digits put in are not replaced again: "Floor 1"
    // with 11 becomes "Floor 11". A name with two 1s gets the number twice.
    std::string text;
    for (const char letter : name) {
        text += letter == '1' ? std::to_string(floor) : std::string{letter};
    }
    return text;
}

}  // namespace

// Builds the rows from the top floor down to -4, which makes five rows of masonry, 0 to -4. Old
// rows go first, so it can be called again. Row names rise with the floor: -4 is "2" and floor 1
// is "7".
void UI_MapScean::MakeTowerInfo() {
    DeleteAllchilds(Tower_Grid->object());
    for (int floor = core::tower_floor_count; floor > -base_rows; --floor) {
        // The template is dressed before it is copied, and the copy takes its looks from it.
        dress_tower_row(floor);
        Object& row = Tower_Templet->copy(&Tower_Grid->object());
        row.set_scale(1);
        row.set_name(std::to_string(floor + base_rows + 1));
    }
    Tower_Grid->reposition();
    start("Posite_TowerFloor");
}

// Sets every part each time, because the template still wears the previous row's look. With floor
// 4 cleared, 5 is open in the style of every fifth floor and 6 is locked. Floor 0 also divides by
// 5, but is neither open nor locked, so only the masonry shows.
void UI_MapScean::dress_tower_row(int floor) {
    const bool locked = is_locked(floor, save().get(keys::Clear_Tower_Map_Index));
    const bool open = is_tower_floor(floor) && !locked;
    const bool fifth = floor % 5 == 0;
    Tower_Bottom->set_shown(!is_tower_floor(floor));
    Tower_Lock->set_shown(locked && !fifth);
    Tower_5_Lock->set_shown(locked && fifth);
    Tower_Open->set_shown(open && !fifth);
    Tower_5_Open->set_shown(open && fifth);
    Tower_T->set_shown(open);
    if (open) {
        Tower_T->set_text(fmt::format("{}F", floor));
    }
}

// The second pass undoes any movement of the list during the first second.
Routine UI_MapScean::Posite_TowerFloor() {
    centre_next_floor();
    co_await seconds(1.0f);
    centre_next_floor();
}

void UI_MapScean::centre_next_floor() {
    const int next_floor = save().get(keys::Clear_Tower_Map_Index) + 1;
    const float y = ground_y - floor_height * static_cast<float>(next_floor);
    Tower_Scroll->reset();  // ends a glide
    Object& list = Tower_Scroll->object();
    list.set_position({window_position.x, y, window_position.z});
    // Position and offset must change together to keep their sum. With nothing cleared the next
    // floor is 1, y is 4736 - 62 = 4674 and the offset is -410 - 4674 = -5084, which add up to
    // -410.
    list.get<platform::Panel>().clip_offset = {0, window_position.y - y};
}

void UI_MapScean::Check_TowerFloor() {
    // The reverse of centre_next_floor: y 4674 gives -62 / -62 = 1. The cast drops the fraction,
    // so halfway from floor 1 to floor 2 still reads as 1.
    CurFloor = static_cast<int>((Tower_Scroll->object().position().y - ground_y) / -floor_height);
    if (named_floor_ == CurFloor) {
        return;
    }
    named_floor_ = CurFloor;
    // The term is set anew before its text is read, since the label may still hold the last
    // floor's number in place of the "1".
    Tower_FloorName->set_term("TowerFloorName");
    Tower_FloorName->set_text(with_floor_number(Tower_FloorName->text(), CurFloor));
    if (is_tower_floor(CurFloor)) {
        // Floors count from 1 and the table's rows from 0.
        Reward_Value->set_text(Parser->Map_Tower_List[CurFloor - 1].written("Reward_Prism"));
    }
    TowerButton->set_picture(entry_button_picture(
        is_tower_floor(CurFloor) && !is_locked(CurFloor, save().get(keys::Clear_Tower_Map_Index))));
}

}  // namespace lobby
