#include "platform/render/bitmap.h"

#include <png.h>
#include <stb_image_write.h>
#include <glm/common.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <functional>

#include "platform/failure.h"
#include "platform/render/picture.h"
#include "platform/resources/resources.h"

namespace platform {

namespace {

constexpr int channels = 4;
constexpr int full = 255;

std::uint8_t scaled(int channel, int opacity) {
    return static_cast<std::uint8_t>((channel * opacity + full / 2) / full);
}

/// Straight into the bitmap, since touching fresh memory costs as much as decoding does.
Bitmap decode_png(const ResourceFile& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const auto check = [&](int succeeded) {
        if (succeeded == 0) {
            fail("{}: not a readable picture ({})", file.address, image.message);
        }
    };
    check(png_image_begin_read_from_file(&image, file.path.c_str()));
    const bool see_through = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap{static_cast<int>(image.width), static_cast<int>(image.height)};
    check(png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr));
    if (see_through) {
        for (Pixel& pixel : bitmap.pixels) {
            if (const std::uint8_t a = pixel.a; a != full) {
                pixel = {scaled(pixel.r, a), scaled(pixel.g, a), scaled(pixel.b, a), a};
            }
        }
    }
    return bitmap;
}

Bitmap paint_shape(const PictureInfo& picture) {
    Bitmap bitmap{static_cast<int>(picture.size.x), static_cast<int>(picture.size.y)};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const Vec2 point = (Vec2{x, y} + 0.5f) / picture.size * 2.0f - 1.0f;
            bitmap.at(x, y) = Pixel::of(Color{}.with_alpha(picture.shape(point)));
        }
    }
    return bitmap;
}

std::uint32_t bits_of(Pixel pixel) {
    return std::bit_cast<std::uint32_t>(pixel);
}

constexpr auto kind_marks = static_cast<std::uint8_t>(Coverage::Kind::Mixed);

Coverage::Kind kind_in(std::uint8_t marks) {
    return static_cast<Coverage::Kind>(marks & kind_marks);
}

std::optional<Coverage::Ramp> ramp_in(const Bitmap& bitmap) {
    const Coverage::Ramp ramp{bitmap.at(0, bitmap.height - 1), bitmap.at(0, 0)};
    const auto is_near = [](Pixel one, Pixel other) {
        constexpr int rounding = 2;
        return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g),
                         std::abs(one.b - other.b), std::abs(one.a - other.a)}) <= rounding;
    };
    for (int y = 0; y < bitmap.height; ++y) {
        const float height = 1 - (static_cast<float>(y) + 0.5f) / static_cast<float>(bitmap.height);
        if (!std::all_of(bitmap.row(y), bitmap.row(y) + bitmap.width,
                         std::bind_front(is_near, ramp.at(height)))) {
            return std::nullopt;
        }
    }
    return ramp;
}

}  // namespace

Pixel Coverage::Ramp::at(float height) const {
    const auto blend = [&](std::uint8_t Pixel::*channel) {
        return static_cast<std::uint8_t>(
            std::lround(std::lerp(foot.*channel, top.*channel, height)));
    };
    return {blend(&Pixel::r), blend(&Pixel::g), blend(&Pixel::b), blend(&Pixel::a)};
}

Pixel Pixel::operator*(Pixel tint) const {
    return {scaled(r, tint.r), scaled(g, tint.g), scaled(b, tint.b), scaled(a, tint.a)};
}

Pixel Pixel::of(Color color) {
    const float opacity = std::clamp(color.a, 0.0f, 1.0f) * full;
    const auto byte = [opacity](float channel) {
        return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * opacity + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

Bitmap Bitmap::load(const PictureInfo& picture) {
    return picture.shape ? paint_shape(picture) : decode_png(*picture.file);
}

Bitmap Bitmap::halved() const {
    Bitmap half{(width + 1) / 2, (height + 1) / 2};
    for (int y = 0; y < half.height; ++y) {
        const int lower = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, width - 1);
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                const int sum = at(2 * x, 2 * y).*channel + at(right, 2 * y).*channel +
                                at(2 * x, lower).*channel + at(right, lower).*channel;
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            half.at(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

Bitmap Bitmap::padded() const {
    Bitmap result{width + 2, height + 2};
    for (int y = 0; y < result.height; ++y) {
        const Pixel* source = row(std::clamp(y - 1, 0, height - 1));
        result.at(0, y) = source[0];
        std::copy_n(source, width, &result.at(1, y));
        result.at(width + 1, y) = source[width - 1];
    }
    return result;
}

void Bitmap::write_png(const std::filesystem::path& file) const {
    // A PNG's colours are not multiplied by their opacity.
    std::vector<Pixel> straight = pixels;
    for (Pixel& pixel : straight) {
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>(
                std::min(*channel * full / std::max<int>(pixel.a, 1), full));
        }
    }
    std::ofstream out{file, std::ios::binary};
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    if (!stbi_write_png_to_func(write, &out, width, height, channels, straight.data(), 0) ||
        !out.flush()) {
        fail("cannot write {}", file.string());
    }
}

Coverage::Coverage(const Bitmap& bitmap)
    : middle_(bitmap.at(bitmap.width / 2, bitmap.height / 2)),
      ramp_(ramp_in(bitmap)),
      columns_((bitmap.width + cell_side - 1) / cell_side),
      rows_((bitmap.height + cell_side - 1) / cell_side),
      cells_across_(Vec2{bitmap.width, bitmap.height} / float{cell_side}),
      cells_(static_cast<std::size_t>(columns_) * rows_) {
    for (int y = 0; y < bitmap.height; ++y) {
        std::uint8_t* row_of_cells = &cells_[static_cast<std::size_t>(y / cell_side) * columns_];
        const Pixel* row = bitmap.row(bitmap.height - 1 - y);
        for (int x = 0, width = bitmap.width; x < width; x += cell_side) {
            int in_all = full;
            int in_any = 0;
            std::uint32_t differences = 0;
            for (int i = x; i < std::min(x + cell_side, width); ++i) {
                in_all &= row[i].a;
                in_any |= row[i].a;
                differences |= bits_of(row[i]) ^ bits_of(middle_);
            }
            const Kind kind = in_any == 0      ? Kind::Clear
                              : in_all == full ? Kind::Solid
                                               : Kind::Mixed;
            row_of_cells[x / cell_side] |=
                static_cast<std::uint8_t>(kind) | (differences != 0 ? varied : 0);
        }
    }

    glm::ivec2 lowest{columns_, rows_};
    glm::ivec2 highest{0};
    for (int y = 0; y < rows_; ++y) {
        for (int x = 0; x < columns_; ++x) {
            all_marks_ |= cells_[y * columns_ + x];
            if (kind_in(cells_[y * columns_ + x]) != Kind::Clear) {
                lowest = glm::min(lowest, {x, y});
                highest = glm::max(highest, {x + 1, y + 1});
            }
        }
    }
    // Filtering spreads each pixel into its neighbours.
    const Vec2 size{bitmap.width, bitmap.height};
    visible_ = {Vec2{lowest * cell_side - 1} / size, Vec2{highest * cell_side + 1} / size};
}

Coverage::Kind Coverage::of(const Rect& area) const {
    const std::uint8_t marks = marks_in(area, all_marks_ & kind_marks);
    return marks == 0 ? Kind::Mixed : kind_in(marks);
}

std::optional<Pixel> Coverage::plain_color(const Rect& area) const {
    // Filtering reaches into the next cell.
    const Vec2 reach = 0.5f / cells_across_;
    const std::uint8_t marks = marks_in({area.min - reach, area.max + reach}, varied);
    return (marks & varied) == 0 ? std::optional{middle_} : std::nullopt;
}

std::uint8_t Coverage::marks_in(const Rect& area, std::uint8_t enough) const {
    const glm::ivec2 first = glm::max(glm::ivec2{area.min * cells_across_}, 0);
    const glm::ivec2 end =
        glm::min(glm::ivec2{glm::ceil(area.max * cells_across_)}, {columns_, rows_});
    std::uint8_t seen = 0;
    for (int y = first.y; y < end.y && (seen & enough) != enough; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            seen |= cells_[y * columns_ + x];
        }
    }
    return seen;
}

}  // namespace platform
