#pragma once

#include <array>

#include "platform/math.h"

namespace platform {

/// The light in one camera's picture. Places and directions are along the viewer's axes (x right,
/// y up, z away) but measured from the world's origin. Colours include the intensity.
struct Lighting {
    /// Each costs every lit pixel a few steps.
    static constexpr int most_lamps = 4;

    Vec3 ambient{0.36f, 0.34f, 0.48f};
    Vec3 sun{0};
    Vec3 to_sun{0, 1, 0};

    int lamp_count = 0;
    std::array<Vec3, most_lamps> lamp_places{};
    std::array<Vec3, most_lamps> lamp_colors{};
    std::array<float, most_lamps> lamp_ranges{1, 1, 1, 1};
};

}  // namespace platform
