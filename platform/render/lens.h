#pragma once

#include "platform/render/draw_list.h"

namespace platform {

struct Ray {
    Vec3 origin{0};
    /// Of length 1.
    Vec3 direction{0, 0, 1};

    Vec3 at(float distance) const { return origin + direction * distance; }
};

/// How a camera's picture is formed, and where on the canvas it goes.
struct Lens {
    bool orthographic = false;
    /// From the bottom of the picture to its top, in degrees.
    float field_of_view = 60;
    /// Half the height of an orthographic picture, in units of the world.
    float half_height = 6.4f;
    float near = 0.1f;
    float far = 1000;
    /// In canvas pixels.
    Rect viewport = whole_canvas;

    View view_from(Vec3 position, Rotation rotation) const;
    Ray ray_from(Vec3 position, Rotation rotation, Vec2 canvas_point) const;

private:
    /// Canvas pixels to a unit that is one unit away (or, if orthographic, at any distance).
    float magnification() const;
};

}  // namespace platform
