/*
 * Reads a WAV file whose header is exactly 44 bytes, checks it, and reads the samples on request.
 */
#include "platform/audio/wav.h"

#include <fstream>

#include "platform/failure.h"
#include "platform/resources/resources.h"

namespace platform {

WavFormat read_wav(const ResourceFile& file, std::string* samples) {
    std::ifstream stream{file.path, std::ios::binary};
    std::string head(44, '\0');
    stream.read(head.data(), std::ssize(head));
    const auto number = [&](int offset, int size) {
        unsigned value = 0;
        while (size-- > 0) {
            // Takes the bytes last to first, as WAV numbers are little-endian: 0x44 0xAC gives
            // 0xAC44, or 44100.
            value = value << 8 | static_cast<unsigned char>(head[offset + size]);
        }
        return value;
    };
    const WavFormat format{static_cast<int>(number(22, 2)), static_cast<int>(number(24, 4)),
                           number(40, 4)};
    const unsigned bits = number(34, 2);
    // A file that is missing or shorter than the header fails at the stream test, before file_size
    // could throw an error of its own.
    if (!stream || head.substr(8, 8) != "WAVEfmt " || head.substr(36, 4) != "data" || bits != 16 ||
        format.channels < 1 || format.channels > 2 || format.sample_rate <= 0 ||
        head.size() + format.data_size > std::filesystem::file_size(file.path)) {
        fail("{}: not a whole 16-bit WAV file", file.address);
    }
    if (samples) {
        // The stream already stands at byte 44, where the samples begin.
        samples->resize(format.data_size);
        stream.read(samples->data(), std::ssize(*samples));
    }
    return format;
}

}  // namespace platform
