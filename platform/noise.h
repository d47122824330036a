#pragma once

namespace platform {

/// Perlin noise: it drifts smoothly between about 0 and 1, with a new hill about every unit.
float perlin_noise(float x, float y);

}  // namespace platform
