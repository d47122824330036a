/*
 * Writes and reads PNG files of one fixed layout, so that reading comes down to comparing the
 * first bytes, inflating one block and dropping a byte from each row. `opening` serves both ways:
 * the encoder writes it, and the decoder builds it again from the width and height it found and
 * demands an exact match. In memory colours are multiplied by their opacity and in the file they
 * are not, so each direction converts.
 */
#include "platform/render/png.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace platform {

namespace {

using namespace std::string_view_literals;

// This holds no zero byte, so its length can be taken from the plain literal. The next one needs
// its `sv` suffix to keep the zeros.
constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
/// The end of the header: 8 bits a channel, RGBA, deflated, not interlaced.
constexpr std::string_view pixel_format = "\x08\x06\0\0\0"sv;
/// The byte that leads each row.
constexpr char unfiltered = 0;

constexpr std::size_t number_bytes = 4;
constexpr std::size_t name_bytes = 4;
constexpr std::uint32_t longest_side = 16384;
constexpr int compression_level = 6;

std::string bytes_of(std::size_t number) {
    // Highest byte first, as PNG stores its numbers: 258 becomes 0, 0, 1, 2.
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16),
            static_cast<char>(number >> 8), static_cast<char>(number)};
}

std::uint32_t number_at(std::string_view bytes, std::size_t start) {
    std::uint32_t number = 0;
    // `substr` throws when the start lies past the end, hence the clamp. A file cut short gives a
    // number made of the bytes that are left, or 0.
    for (const char byte : bytes.substr(std::min(start, bytes.size()), number_bytes)) {
        number = number << 8 | static_cast<std::uint8_t>(byte);
    }
    return number;
}

std::string chunk(const char* name, const std::string& data) {
    const std::string named = name + data;
    // The checksum covers the name and the data but not the length.
    return bytes_of(data.size()) + named +
           bytes_of(libdeflate_crc32(0, named.data(), named.size()));
}

/// All that comes before the block of pixels.
std::string opening(std::uint32_t width, std::uint32_t height) {
    return std::string{signature} +
           chunk("IHDR", bytes_of(width) + bytes_of(height) + std::string{pixel_format});
}

std::string deflated(std::string_view bytes) {
    const std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> packer{
        libdeflate_alloc_compressor(compression_level), libdeflate_free_compressor};
    // The bound is the most that the packed data can take; the string is then cut to what was
    // really written.
    std::string packed(libdeflate_zlib_compress_bound(packer.get(), bytes.size()), '\0');
    packed.resize(libdeflate_zlib_compress(packer.get(), bytes.data(), bytes.size(), packed.data(),
                                           packed.size()));
    return packed;
}

/// Whether it came to exactly `size` bytes, with the right checksum.
bool inflate_into(char* bytes, std::size_t size, std::string_view packed) {
    const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> unpacker{
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor};
    return libdeflate_zlib_decompress(unpacker.get(), packed.data(), packed.size(), bytes, size,
                                      nullptr) == LIBDEFLATE_SUCCESS;
}

// A PNG's colours are not multiplied by their opacity.
Pixel for_file(Pixel pixel) {
    // Half the divisor is added to round to the nearest: with `Pixel::full` at 255, a channel of
    // 64 at opacity 128 gives (16320 + 64) / 128 = 128. A channel larger than its opacity is
    // capped.
    const auto divided = [opacity = std::max<int>(pixel.a, 1)](int channel) {
        return static_cast<std::uint8_t>(
            std::min((channel * Pixel::full + opacity / 2) / opacity, Pixel::full));
    };
    return pixel.a == 0 ? Pixel{}
                        : Pixel{divided(pixel.r), divided(pixel.g), divided(pixel.b), pixel.a};
}

void multiply_by_opacity(std::vector<Pixel>& pixels) {
    for (Pixel& pixel : pixels) {
        // Opaque pixels would not change, and `for_file` has written clear ones as `Pixel{}`.
        if (const std::uint8_t a = pixel.a; a != 0 && a != Pixel::full) {
            pixel = pixel * Pixel{a, a, a, Pixel::full};
        }
    }
}

}  // namespace

std::string encode_png(const Bitmap& bitmap) {
    std::string rows;
    std::vector<Pixel> row(bitmap.width);
    for (int y = 0; y < bitmap.height; ++y) {
        std::transform(bitmap.row(y), bitmap.row(y) + bitmap.width, row.begin(), for_file);
        rows += unfiltered;
        rows.append(reinterpret_cast<const char*>(row.data()), row.size() * sizeof(Pixel));
    }
    return opening(bitmap.width, bitmap.height) + chunk("IDAT", deflated(rows)) + chunk("IEND", "");
}

std::optional<Bitmap> decode_png(std::string_view file) {
    // 8 + 4 + 4 = 16: the signature, then the length and name of the header chunk. The height
    // follows at 20.
    constexpr std::size_t width_at = signature.size() + number_bytes + name_bytes;
    const std::uint32_t width = number_at(file, width_at);
    const std::uint32_t height = number_at(file, width_at + number_bytes);
    const std::string expected = opening(width, height);
    const std::size_t block_at = expected.size() + number_bytes + name_bytes;
    if (!file.starts_with(expected) || file.size() < block_at || std::min(width, height) == 0 ||
        std::max(width, height) > longest_side) {
        return std::nullopt;
    }

    // Touching fresh memory costs more than inflating does, so the rows are inflated in the
    // bitmap itself, and then closed up over their leading bytes.
    Bitmap bitmap;
    bitmap.width = static_cast<int>(width);
    bitmap.height = static_cast<int>(height);
    // An inflated row is one byte longer than its pixels, so a spare pixel for each is room
    // enough: 2 by 2 pixels inflate to 18 bytes, and 24 are held.
    bitmap.pixels.resize(std::size_t{width + 1} * height);
    char* bytes = reinterpret_cast<char*>(bitmap.pixels.data());
    const std::size_t row_bytes = width * sizeof(Pixel);
    // `substr` stops at the end of the file, so a stated length beyond it cannot reach further.
    const std::string_view block = file.substr(block_at, number_at(file, expected.size()));
    if (!inflate_into(bytes, (row_bytes + 1) * height, block)) {
        return std::nullopt;
    }
    // Rows must be moved from the first on. Row y goes back by y + 1 bytes and ends before the
    // next row begins, so nothing unread is overwritten. It can overlap its own old place, which
    // `memmove` allows.
    for (std::size_t y = 0; y < height; ++y) {
        const char* row = bytes + y * (row_bytes + 1);
        if (*row != unfiltered) {
            return std::nullopt;
        }
        std::memmove(bytes + y * row_bytes, row + 1, row_bytes);
    }
    bitmap.pixels.resize(std::size_t{width} * height);
    multiply_by_opacity(bitmap.pixels);
    return bitmap;
}

}  // namespace platform
