#pragma once

#include <cmath>

namespace platform {

/// Two numbers and all between them. Scenes write "from to", or one number for both.
struct Range {
    float from = 0;
    float to = from;

    float at(float share) const { return std::lerp(from, to, share); }
};

}  // namespace platform
