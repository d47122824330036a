/*
 * Makes bitmaps from baked files or shape functions, shrinks, pads and writes them, and studies
 * them for `Coverage`. Colours are held multiplied by their alpha throughout, so they can be
 * averaged and tinted channel by channel. Bitmap rows run from the top down, while coverage cells
 * and heights run from the foot up, as uv does. The `Coverage` constructor does the costly scan
 * once and keeps a byte of marks for each cell; later questions only combine those marks.
 */
#include "platform/render/bitmap.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <fstream>
#include <functional>

#include "platform/failure.h"
#include "platform/render/picture.h"
#include "platform/render/png.h"
#include "platform/resources/resources.h"

namespace platform {

namespace {

constexpr int full = Pixel::full;

// Adding half of `full` rounds to the nearest value instead of down. An opacity of `full` returns
// the channel unchanged.
std::uint8_t scaled(int channel, int opacity) {
    return static_cast<std::uint8_t>((channel * opacity + full / 2) / full);
}

Bitmap read_png(const ResourceFile& file) {
    std::optional<Bitmap> bitmap = decode_png(file.read());
    if (!bitmap) {
        fail("{}: not a picture as the build bakes them", file.address);
    }
    return std::move(*bitmap);
}

Bitmap paint_shape(const PictureInfo& picture) {
    Bitmap bitmap{static_cast<int>(picture.size.x), static_cast<int>(picture.size.y)};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Samples at pixel centres, from -1 to 1 across the picture: a side of 4 pixels gives
            // -0.75, -0.25, 0.25 and 0.75.
            const Vec2 point = (Vec2{x, y} + 0.5f) / picture.size * 2.0f - 1.0f;
            bitmap.at(x, y) = Pixel::of(Color{}.with_alpha(picture.shape(point)));
        }
    }
    return bitmap;
}

// Which channel lands in which byte depends on the machine, so this suits only work that treats
// all four alike.
std::uint32_t bits_of(Pixel pixel) {
    return std::bit_cast<std::uint32_t>(pixel);
}

Pixel pixel_of(std::uint32_t bits) {
    return std::bit_cast<Pixel>(bits);
}

/// Every other channel has room to carry, so two channels are summed at a time.
Pixel mean_of(Pixel a, Pixel b, Pixel c, Pixel d) {
    constexpr std::uint32_t every_other = 0x00ff00ff;
    // Adds 2 to each sum before the division by 4, so that halves round up: 1, 1, 0 and 0 give 1.
    constexpr std::uint32_t rounding = 0x00020002;
    const auto mean = [&](int shift) {
        const auto two = [shift](Pixel pixel) { return bits_of(pixel) >> shift & every_other; };
        // Dividing moves the low bits of the upper channel into the room above the lower one, and
        // the mask drops them.
        return ((two(a) + two(b) + two(c) + two(d) + rounding) / 4 & every_other) << shift;
    };
    return pixel_of(mean(0) | mean(8));
}

// Kinds are combined as bits: a clear and a solid cell or-ed together must give `Mixed`, which
// therefore serves as the mask.
constexpr auto kind_marks = static_cast<std::uint8_t>(Coverage::Kind::Mixed);

Coverage::Kind kind_in(std::uint8_t marks) {
    return static_cast<Coverage::Kind>(marks & kind_marks);
}

// Tests whether each row has one colour that lies on a straight blend between the picture's foot
// and top. Rows are judged at their centres, so a steep blend in a low picture fails: with 4 rows
// from 0 to 240, the top row is expected to be 210.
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

/// `strips` hold all that shows of a picture of `size` pixels, and `box` holds them.
std::optional<Coverage::Octagon> octagon_around(const std::vector<Rect>& strips, const Rect& box,
                                                Vec2 size) {
    constexpr float least_saving = 0.1f;
    constexpr float room_for_filtering = 4;
    constexpr std::array<glm::bvec2, 4> sides{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    Coverage::Octagon octagon;
    float saved = 0;
    for (std::size_t index = 0; index < sides.size(); ++index) {
        const Vec2 corner = glm::mix(box.min, box.max, sides[index]);
        // Points from the corner into the box, 1 or -1 on each axis, so that one formula serves
        // all four corners.
        const Vec2 inward = 1.0f - 2.0f * Vec2{sides[index]};
        float clear = std::min(box.size().x, box.size().y);
        for (const Rect& strip : strips) {
            // The sum of both gaps is how far a 45 degree cut can move in before it touches this
            // strip; the nearest strip decides.
            const Vec2 gap = (glm::mix(strip.min, strip.max, sides[index]) - corner) * inward;
            clear = std::min(clear, gap.x + gap.y);
        }
        const float cut = std::max(clear - room_for_filtering, 0.0f);
        // The triangle cut off has half the area of a square. In a box of 100 by 100, four cuts of
        // 30 save 1800, well over the tenth that is asked for.
        saved += cut * cut / 2;
        // The two ends swap at every other corner, so that the eight points go round in one
        // direction.
        const std::array ends{Vec2{0, cut}, Vec2{cut, 0}};
        octagon[2 * index] = (corner + inward * ends[index % 2]) / size;
        octagon[2 * index + 1] = (corner + inward * ends[1 - index % 2]) / size;
    }
    const bool worth_it = !strips.empty() && saved > least_saving * box.size().x * box.size().y;
    return worth_it ? std::optional{octagon} : std::nullopt;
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

// No channel can exceed the alpha, as each is a share of it. Values outside 0 to 1 are clamped,
// and `byte(1)` is the alpha itself.
Pixel Pixel::of(Color color) {
    const float opacity = std::clamp(color.a, 0.0f, 1.0f) * full;
    const auto byte = [opacity](float channel) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * opacity));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

Bitmap Bitmap::load(const PictureInfo& picture) {
    return picture.shape ? paint_shape(picture) : read_png(*picture.file);
}

// Odd sizes round up, and the last row or column is averaged with itself: a width of 5 becomes 3,
// and the third pixel takes column 4 twice.
Bitmap Bitmap::halved() const {
    Bitmap half{(width + 1) / 2, (height + 1) / 2};
    for (int y = 0; y < half.height; ++y) {
        const Pixel* upper = row(2 * y);
        const Pixel* lower = row(std::min(2 * y + 1, height - 1));
        Pixel* result = &half.at(0, y);
        for (int left = 0, last = width - 1; left <= last; left += 2) {
            const int right = std::min(left + 1, last);
            *result++ = mean_of(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    return half;
}

// Repeats the outermost pixels, corners included, so that filtering at the rim finds the picture's
// own colours.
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
    std::ofstream out{file, std::ios::binary};
    // Flushing first brings out write errors that would otherwise show only when the stream
    // closes, after the check.
    if (!(out << encode_png(*this)).flush()) {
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
    // Cells are stored from the foot up. Where the height is no multiple of 4, the topmost cells
    // read row 0 repeatedly instead of reaching past the bitmap.
    std::uint8_t* cell = cells_.data();
    for (int y = bitmap.height - 1; y >= 0; y -= cell_side) {
        static_assert(cell_side == 4);
        const auto row = [&](int above) { return bitmap.row(std::max(y - above, 0)); };
        const std::array rows{row(0), row(1), row(2), row(3)};
        for (int x = 0, width = bitmap.width; x < width; x += cell_side) {
            // One word keeps the bits that all pixels share, the other those that occur in any.
            // The cell is clear if no alpha bit occurs, solid if every pixel has the full alpha,
            // and of one colour if both words are equal.
            std::uint32_t in_all = ~0U;
            std::uint32_t in_any = 0;
            for (int i = x; i < std::min(x + cell_side, width); ++i) {
                const auto bits = [&](int above) { return bits_of(rows[above][i]); };
                in_all &= bits(0) & bits(1) & bits(2) & bits(3);
                in_any |= bits(0) | bits(1) | bits(2) | bits(3);
            }
            const Kind kind = pixel_of(in_any).a == 0      ? Kind::Clear
                              : pixel_of(in_all).a == full ? Kind::Solid
                                                           : Kind::Mixed;
            // A cell of one colour still counts as varied if that differs from the middle pixel,
            // the only colour that `plain_color` can return.
            const bool plain = in_all == in_any && in_all == bits_of(middle_);
            *cell++ = static_cast<std::uint8_t>(kind) | (plain ? 0 : varied);
        }
    }

    const Vec2 size{bitmap.width, bitmap.height};
    // Starts inside out, so that the first strip sets all four sides.
    Rect box{size, Vec2{0}};
    std::vector<Rect> strips;
    for (int y = 0; y < rows_; ++y) {
        int first = columns_;
        int end = 0;
        for (int x = 0; x < columns_; ++x) {
            all_marks_ |= cells_[y * columns_ + x];
            if (kind_in(cells_[y * columns_ + x]) != Kind::Clear) {
                first = std::min(first, x);
                end = x + 1;
            }
        }
        if (first < end) {
            // Filtering spreads each pixel into its neighbours.
            strips.push_back({Vec2{first, y} * float{cell_side} - 1.0f,
                              Vec2{end, y + 1} * float{cell_side} + 1.0f});
            box = {glm::min(box.min, strips.back().min), glm::max(box.max, strips.back().max)};
        }
    }
    // The room for filtering may reach past the picture, so the box is cut back to it.
    box = box.intersection({Vec2{0}, size});
    visible_ = {box.min / size, box.max / size};
    octagon_ = octagon_around(strips, box, size);
}

Coverage::Kind Coverage::of(const Rect& area) const {
    // The search may stop once it has met every kind that occurs in the picture at all. An area
    // without cells yields no marks and counts as mixed, which promises nothing.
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
    // Takes in cells that the area only touches. If the picture is 2.5 cells wide, uv 0.2 to 0.6
    // spans 0.5 to 1.5 and so covers cells 0 and 1.
    const glm::ivec2 first = glm::max(glm::ivec2{area.min * cells_across_}, 0);
    const glm::ivec2 end =
        glm::min(glm::ivec2{glm::ceil(area.max * cells_across_)}, {columns_, rows_});
    std::uint8_t seen = 0;
    // Checked once a row, so the result can hold more marks than `enough` asks for.
    for (int y = first.y; y < end.y && (seen & enough) != enough; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            seen |= cells_[y * columns_ + x];
        }
    }
    return seen;
}

}  // namespace platform
