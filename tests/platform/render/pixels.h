/*
 * Prints, finds and compares the pixels of a captured bitmap for the render tests.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/render/bitmap.h"

namespace platform {

// GoogleTest finds this by argument lookup, so it must stay in Pixel's namespace. The unary plus
// prints each byte as a number, not a character.
inline void PrintTo(Pixel pixel, std::ostream* out) {
    *out << '(' << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ')';
}

}  // namespace platform

namespace test {

inline constexpr platform::Color black{0, 0, 0};
inline constexpr platform::Color white{1, 1, 1};
inline constexpr platform::Color red{1, 0, 0};
inline constexpr platform::Color green{0, 1, 0};
inline constexpr platform::Color blue{0, 0, 1};

/// The pixel at a point counted from the middle, with y up.
inline platform::Pixel pixel_at(const platform::Bitmap& shot, platform::Vec2 point) {
    // In a 720 by 1280 shot the point (0, 0) is column 360, row 639, and row 0 is y 639.
    return shot.at(shot.width / 2 + static_cast<int>(point.x),
                   shot.height / 2 - 1 - static_cast<int>(point.y));
}

// The differences of the three colours are summed, so one may be off by 7 or each by 2. Opacity is
// not compared.
MATCHER_P(Shows, color, "shows " + testing::PrintToString(platform::Pixel::of(color))) {
    const auto wanted = platform::Pixel::of(color);
    return std::abs(arg.r - wanted.r) + std::abs(arg.g - wanted.g) + std::abs(arg.b - wanted.b) < 8;
}

struct PixelProbe {
    platform::Vec2 point;
    platform::Color color;
};

inline void expect_pixels(const platform::Bitmap& shot, std::initializer_list<PixelProbe> probes) {
    for (const auto& [point, color] : probes) {
        EXPECT_THAT(pixel_at(shot, point), Shows(color)) << "at " << point.x << ", " << point.y;
    }
}

}  // namespace test
