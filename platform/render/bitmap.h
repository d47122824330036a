#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/math.h"

namespace platform {

struct PictureInfo;

/// A colour in bytes, with red, green and blue already multiplied by the opacity.
struct Pixel {
    static constexpr int full = 255;

    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// Channels outside 0 to 1 are held to that range.
    static Pixel of(Color color);

    Pixel operator*(Pixel tint) const;
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, the top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

    static Bitmap load(const PictureInfo& picture);

    const Pixel* row(int y) const { return &pixels[static_cast<std::size_t>(y) * width]; }
    Pixel& at(int x, int y) { return pixels[y * width + x]; }
    Pixel at(int x, int y) const { return pixels[y * width + x]; }

    /// Half as wide and half as high, rounded up.
    Bitmap halved() const;

    /// With the outermost pixels repeated once all round.
    Bitmap padded() const;

    void write_png(const std::filesystem::path& file) const;
};

/// Where a picture is see-through, solid or plain, so that large quads can be trimmed, skipped, or
/// drawn without blending or without the picture. Areas are fractions of the picture, with y up.
class Coverage {
public:
    enum class Kind : std::uint8_t { Clear = 1, Solid = 2, Mixed = Clear | Solid };

    Coverage() = default;
    explicit Coverage(const Bitmap& bitmap);

    Kind of(const Rect& area) const;

    /// The colour of the picture's middle, if the area has no other, as the inside of a frame
    /// hasn't.
    std::optional<Pixel> plain_color(const Rect& area) const;

    /// The colours at the foot and the top of a picture that is an even blend from one to the
    /// other.
    struct Ramp {
        Pixel foot;
        Pixel top;

        Pixel at(float height) const;
    };
    const std::optional<Ramp>& ramp() const { return ramp_; }

    /// The area outside which the picture is clear.
    const Rect& visible() const { return visible_; }

    /// That area with its clear corners cut off as well, anticlockwise. It is there when it saves
    /// enough, as it does for something round.
    using Octagon = std::array<Vec2, 8>;
    const std::optional<Octagon>& octagon() const { return octagon_; }

private:
    static constexpr int cell_side = 4;

    /// A cell's mark, beside its `Kind`, for a colour other than the middle's.
    static constexpr std::uint8_t varied = 4;

    /// The marks of the area's cells taken together. It looks no further once it has `enough`.
    std::uint8_t marks_in(const Rect& area, std::uint8_t enough) const;

    Pixel middle_;
    std::optional<Ramp> ramp_;
    std::uint8_t all_marks_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    Vec2 cells_across_{0};
    std::vector<std::uint8_t> cells_;
    Rect visible_;
    std::optional<Octagon> octagon_;
};

}  // namespace platform
