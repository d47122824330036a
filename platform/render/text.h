#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace platform {

struct Bitmap;
struct Typeface;

/// The dark violet of every outline in the game.
inline constexpr Color ink = Color::bytes(0x22, 0x1a, 0x33);

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// What decides where the glyphs of a text go. Lengths are canvas pixels.
struct TextFormat {
    float size = 28;
    /// Text that is too large for its box shrinks, but not below this.
    float min_size = 18;
    bool bold = true;
    /// A side of 0 sets no limit.
    Vec2 box{0};
    bool wrap = true;
    Align align = Align::Centre;
    VerticalAlign vertical_align = VerticalAlign::Middle;
    /// From one baseline to the next, as a multiple of the size.
    float line_spacing = 1.2f;

    bool operator==(const TextFormat&) const = default;
};

/// How laid-out text is painted.
struct TextStyle {
    Color color;
    /// Multiplies the colour towards the foot of each glyph.
    Color lower_tint;
    float outline = 0;
    Color outline_color = ink;
    /// The shadow's offset; none when 0.
    Vec2 shadow{0};
    Color shadow_color = ink.with_alpha(0.6f);
};

struct PlacedGlyph {
    const Typeface* typeface = nullptr;
    std::uint32_t index = 0;
    /// On the baseline, from the middle of the box.
    Vec2 position{0};
};

/// A text, shaped and placed in its box.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    /// After shrinking.
    float font_size = 0;
    int lines = 0;
    /// The format's box, with the text's own extent for a side that had no limit.
    Vec2 box{0};
    /// What the text takes up, from the middle of the box.
    Rect bounds;
    /// False when the text overflows its box or lacks a glyph.
    bool fits = true;
};

/// Shapes text in any script and draws single glyphs. It needs no graphics context, and opens the
/// fonts on first use. Layouts refer to its typefaces and must not outlive it.
class Typesetter {
public:
    Typesetter();
    ~Typesetter();

    TextLayout lay_out(std::string_view text, const TextFormat& format);

private:
    struct Fonts;
    std::unique_ptr<Fonts> fonts_;
};

/// Draws a glyph in white, `size` pixels high and thickened all round by `outline`. `top_left`
/// receives the bitmap's corner as seen from the glyph's origin, with y up.
Bitmap rasterise(const PlacedGlyph& glyph, float size, float outline, Vec2& top_left);

}  // namespace platform
