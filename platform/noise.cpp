/*
 * Rescales GLM's signed Perlin noise, so that 0 becomes 0.5.
 */
#include "platform/noise.h"

#include <glm/gtc/noise.hpp>

namespace platform {

float perlin_noise(float x, float y) {
    return 0.5f + 0.5f * glm::perlin(glm::vec2{x, y});
}

}  // namespace platform
