#pragma once

#include <filesystem>

#include "bake/cast/figure.h"

namespace bake {

inline constexpr int body_picture_size = 512;
inline constexpr int face_picture_size = 160;

/// Writes the whole figure, fitted to the picture and standing on its shadow.
void paint_body(const Figure& figure, const std::filesystem::path& file);

/// Writes the figure's face on transparent ground.
void paint_face(const Figure& figure, const std::filesystem::path& file);

}  // namespace bake
