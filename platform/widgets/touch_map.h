#pragma once

#include <optional>
#include <vector>

#include "platform/math.h"

namespace platform {

class Camera;
class Object;
class TouchArea;

/// A touch area as it lies on the screen.
struct TouchSurface {
    TouchArea* area = nullptr;
    /// Null on the canvas.
    const Camera* camera = nullptr;
    /// The upright rectangle around its unclipped part, in canvas pixels.
    Rect bounds;
    /// Compared entry by entry, the greater is in front.
    std::vector<int> rank;

    /// Where the ray through a canvas point meets the area's plane, in its object's own space.
    Vec2 local_point(Vec2 canvas_point) const;
    bool contains(Vec2 canvas_point) const;
};

/// What lies where for the pointer, at the moment of its making.
class TouchMap {
public:
    explicit TouchMap(const std::vector<TouchArea*>& areas);
    /// Only the surfaces that may hold `point`, and all of `also`'s: at that point, and for that
    /// object, it answers as the whole map would. The others are not worked out at all.
    TouchMap(const std::vector<TouchArea*>& areas, Vec2 point, const Object* also = nullptr);

    /// From front to back.
    const std::vector<TouchSurface>& surfaces() const { return surfaces_; }
    /// The frontmost surface at a canvas point, or null.
    const TouchSurface* at(Vec2 canvas_point) const;
    /// A whole canvas point, well inside what is uncovered of the surface, where a finger touches
    /// its object. Nothing when there is none.
    std::optional<Vec2> open_point(const TouchSurface& surface) const;

private:
    std::vector<TouchSurface> surfaces_;
};

/// The index of each object from the root down to this one; they compare in hierarchy order.
std::vector<int> hierarchy_place(const Object& object);

}  // namespace platform
