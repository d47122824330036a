#pragma once

#include "platform/math.h"

/// The look of every model, in the game and on its icon: flat colour with one shade and one glint.
/// Directions are in the viewer's space, and an edge is a cosine between one and the normal.
namespace platform::toon {

inline constexpr Vec3 to_lamp{-0.5f, 0.65f, -0.572f};
inline constexpr float shade_edge = 0.2f;
inline constexpr Vec3 shade{0.72f, 0.68f, 0.84f};

inline constexpr Vec3 to_glint{-0.405f, 0.527f, -0.747f};
inline constexpr float glint_edge = 0.955f;
inline constexpr float glint_strength = 0.35f;

/// The outline that the models are shaped for, in their own units.
inline constexpr float outline_width = 0.05f;

}  // namespace platform::toon
