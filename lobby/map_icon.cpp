/*
 * Resizes a stage's icon on each frame by its distance from the middle, and passes a press on to
 * the lobby's controller with the icon's index.
 */
#include "lobby/map_icon.h"

#include <algorithm>
#include <cmath>

#include "lobby/ui_map_scean.h"
#include "platform/render/image.h"
#include "platform/scene/describe.h"

namespace lobby {

void MapIconMapScean::describe(Description<MapIconMapScean> type) {
    DECLARE(type, MapImage, Cleared, Locked, MapIndex, UIMapScean, Scroll, Size_X, Size_Y, ratio,
            pos, dist_1, dist_2);
    DECLARE(type, PressIcon);
}

void MapIconMapScean::on_frame() {
    constexpr float farthest_scaled = 500;
    pos = object().position().x + Scroll->position().x;
    dist_1 = std::min(std::abs(pos), Size_X);
    dist_2 = std::min(std::abs(pos), Size_Y);
    // With sizes 40 and 30 and a ratio of 0.5, an icon 20 away gets 0.75 by 0.67, and from 40 on
    // it stays at 0.5 by 0.5.
    if (dist_1 <= farthest_scaled) {
        object().set_scale(
            {(Size_X - dist_1 * ratio) / Size_X, (Size_Y - ratio * dist_2) / Size_Y, 1});
    }
}

void MapIconMapScean::PressIcon() {
    UIMapScean->ChangeMapIcon(MapIndex);
}

}  // namespace lobby
