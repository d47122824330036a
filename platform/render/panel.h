#pragma once

#include <limits>

#include "platform/scene/component.h"

namespace platform {

/// Gives its object and all below it a place in the draw order, an opacity and a window to show in.
class Panel : public Component {
public:
    static void describe(Description<Panel> type);

    static constexpr int inherited_depth = std::numeric_limits<int>::min();

    /// The higher is in front. Until it is set it is that of the panel above, or 0.
    int depth = inherited_depth;
    float alpha = 1;
    /// The window's size; nothing is clipped while it is 0.
    Vec2 clip{0};
    Vec2 clip_centre{0};
    /// Added to the centre. Scrolling moves the object one way and this the other.
    Vec2 clip_offset{0};
    /// A size, about the object, that holds all below it. While that is out of sight none of it is
    /// looked at, which keeps a long list cheap. Not used while it is 0.
    Vec2 extent{0};

    bool has_extent() const { return extent != Vec2{0}; }
    Rect world_extent() const;

    bool clips() const { return clip != Vec2{0}; }
    /// In the object's own space.
    Rect clip_rect() const { return Rect::around(clip_centre + clip_offset, clip); }
};

}  // namespace platform
