#pragma once

#include <cstddef>
#include <string>

namespace platform {

struct ResourceFile;

/// What the head of a 16-bit WAV file, as the bake writes them, says about its samples.
struct WavFormat {
    int channels = 1;
    int sample_rate = 0;
    std::size_t data_size = 0;

    double seconds() const { return static_cast<double>(data_size) / (2 * channels * sample_rate); }
};

/// Reads the head, and the samples too when there is somewhere to put them.
WavFormat read_wav(const ResourceFile& file, std::string* samples = nullptr);

}  // namespace platform
