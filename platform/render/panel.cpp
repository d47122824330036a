#include "platform/render/panel.h"

#include <glm/common.hpp>

#include "platform/scene/describe.h"

namespace platform {

void Panel::describe(Description<Panel> type) {
    DECLARE(type, depth, alpha, clip, clip_centre, clip_offset, extent);
}

Rect Panel::world_extent() const {
    const Object& own = object();
    if (own.parent() == nullptr || own.rotation() != Rotation{1, 0, 0, 0}) {
        return Rect::around(Vec2{0}, extent).transformed(own.world_matrix());
    }
    // Without its own matrix, which a long list would have to forget at every step of a scroll.
    return Rect::around(own.position(), extent * glm::abs(Vec2{own.scale()}))
        .transformed(own.parent()->world_matrix());
}

}  // namespace platform
