/*
 * Checks that a bitmap survives encoding and decoding exactly, and that a cut or altered file is
 * refused.
 */
#include "platform/render/png.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

/// Every opacity, across an odd width.
Bitmap every_opacity() {
    Bitmap bitmap{37, 256};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const Pixel opacity = Pixel::of(Color{}.with_alpha(static_cast<float>(y) / 255));
            // x * 7 reaches 252 in the last column, so it still fits a byte.
            bitmap.at(x, y) = Pixel{static_cast<std::uint8_t>(x * 7), 90, 255, 255} * opacity;
        }
    }
    return bitmap;
}

TEST(Png, GivesBackEveryPixel) {
    const Bitmap written = every_opacity();
    // A refused file becomes an empty bitmap and fails on its size.
    const Bitmap read = decode_png(encode_png(written)).value_or(Bitmap{});
    EXPECT_EQ(read.width, written.width);
    EXPECT_EQ(read.height, written.height);
    EXPECT_TRUE(read.pixels == written.pixels);
}

TEST(Png, RefusesAFileThatIsCutShortOrDamaged) {
    const std::string file = encode_png(every_opacity());
    // By PNG's layout the fixed places fall in the signature, the width, the colour type, the
    // second chunk's length and its data.
    for (const std::size_t at : {0UL, 7UL, 17UL, 25UL, 35UL, 41UL, file.size() / 2}) {
        EXPECT_FALSE(decode_png(file.substr(0, at))) << "cut at " << at;
        std::string damaged = file;
        // A zero byte becomes 1 and any other 0, so the byte changes whatever it was.
        damaged[at] = static_cast<char>(damaged[at] == 0 ? 1 : 0);
        EXPECT_FALSE(decode_png(damaged)) << "damaged at " << at;
    }
}

}  // namespace
}  // namespace platform
