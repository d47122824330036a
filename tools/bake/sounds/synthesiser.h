#pragma once

#include <vector>

#include "bake/sounds/recipe.h"

namespace bake {

inline constexpr int sample_rate = 44100;

using Samples = std::vector<float>;

/// Plays one note, from its start until it has died away. `seed` picks its noise.
Samples synthesise(const Note& note, unsigned seed);

}  // namespace bake
