#pragma once

#include "platform/math.h"

namespace platform {

inline constexpr Rect whole_canvas{{-canvas_width / 2, -canvas_height / 2},
                                   {canvas_width / 2, canvas_height / 2}};

/// Which way a partly filled picture grows. The two turning kinds start at twelve o'clock.
enum class Fill { Right, Left, Up, Down, Clockwise, Anticlockwise };

struct Paint {
    /// Multiplies the picture.
    Color color;
    /// From 0 for full colour to 1 for none.
    float grey = 0;
    /// Adds light instead of covering what lies behind.
    bool additive = false;
};

/// How much each of red, green and blue adds to a colour's brightness.
inline constexpr Vec3 brightness_weights{0.3f, 0.59f, 0.11f};

/// The colour drained by `amount`, from 0 to 1.
inline Color greyed(Color color, float amount) {
    const Vec3 shares = Vec3{color.r, color.g, color.b} * brightness_weights;
    const float brightness = shares.x + shares.y + shares.z;
    return amount > 0 ? mix(color, {brightness, brightness, brightness, color.a}, amount) : color;
}

}  // namespace platform
