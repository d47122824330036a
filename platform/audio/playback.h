#pragma once

#include <cstdint>

namespace platform {

/// How a sound is played.
struct Playback {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

/// Stands for one playing of a sound on the device; 0 for none.
using PlaybackId = std::uint64_t;

}  // namespace platform
