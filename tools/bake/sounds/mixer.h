#pragma once

#include <string>

#include "bake/sounds/synthesiser.h"

namespace bake {

/// One channel for an effect; left and right for a loop.
using Channels = std::vector<Samples>;

/// Plays a recipe at the standard loudness, never clipping. What rings past a loop's end sounds at
/// its beginning, so the seam cannot be heard.
Channels mix(const Recipe& recipe);

/// The content of a 16-bit WAV file.
std::string wav_bytes(const Channels& channels);

}  // namespace bake
