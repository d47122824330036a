/*
 * Lays out short strings with a Typesetter and checks the TextLayout that comes back: line count,
 * font size, bounds and glyph positions. Glyphs are listed as they appear from left to right, so
 * in right-to-left script the first letter read is the last glyph of its line. Several checks
 * count glyphs from either end and depend on that order.
 */
#include "platform/render/text.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Text, ShrinksAndWrapsToFitItsBox) {
    struct Case {
        Vec2 box;
        bool wrap;
        int lines;
        bool shrinks;
        bool fits;
    };
    Typesetter typesetter;
    // A side of 0 sets no limit: 200 by 0 wraps at full size, while 200 by 40 has no height for a
    // second line, so the text shrinks onto one. At 60 by 40 even the smallest size is too wide.
    for (const auto& [box, wrap, lines, shrinks, fits] : {Case{{0, 0}, true, 1, false, true},
                                                          {{200, 0}, true, 2, false, true},
                                                          {{200, 40}, true, 1, true, true},
                                                          {{200, 200}, false, 1, true, true},
                                                          {{60, 40}, false, 1, true, false}}) {
        SCOPED_TRACE(testing::Message() << box.x << " by " << box.y);
        const TextLayout layout =
            typesetter.lay_out("Dewfall Meadow", {.size = 40, .box = box, .wrap = wrap});
        EXPECT_EQ(layout.lines, lines);
        EXPECT_EQ(layout.font_size < 40, shrinks);
        EXPECT_GE(layout.font_size, 18);
        EXPECT_EQ(layout.fits, fits);
        // The layout's own box is compared, since the requested width may be 0 for text that does
        // fit.
        EXPECT_EQ(layout.bounds.size().x <= layout.box.x + 1, fits);
    }
}

TEST(Text, HasGlyphsForEveryScriptAndSaysWhenOneIsMissing) {
    Typesetter typesetter;
    for (const char* text : {"Größe ğış ąę", "Tiếng Việt", "Русский", "Ελληνικά", "العربية",
                             "עברית", "ภาษาไทย", "日本語のカード", "简体繁體", "한국어"}) {
        EXPECT_TRUE(typesetter.lay_out(text, {}).fits) << text;
    }
    EXPECT_FALSE(typesetter.lay_out("a\U0010FFFD", {}).fits);
    // The string ends after two bytes of a three-byte UTF-8 character, and must still yield
    // glyphs.
    EXPECT_FALSE(typesetter.lay_out("cut \xe6\x97", {}).glyphs.empty());
}

TEST(Text, RightToLeftScriptBeginsOnTheRight) {
    Typesetter typesetter;
    const TextLayout first_letter = typesetter.lay_out("א", {});
    const TextLayout word = typesetter.lay_out("אבג", {});
    EXPECT_EQ(word.glyphs.back().index, first_letter.glyphs.front().index);
    EXPECT_GT(word.glyphs.back().position.x, word.glyphs.front().position.x);
}

TEST(Text, RightToLeftLinesBeginOneBelowTheOther) {
    const TextLayout layout = Typesetter{}.lay_out("אבגדה\nא", {.align = Align::Left});
    // Glyph 4 is the rightmost of the five-letter line, so equal x means both lines start flush on
    // the right, even with Align::Left.
    EXPECT_NEAR(layout.glyphs.back().position.x, layout.glyphs[4].position.x, 0.5f);
}

TEST(Text, TallLettersSpreadTheirLinesAsFarAsTheBoxAllows) {
    Typesetter typesetter;
    // Two plain lines of 40 take 80. Thai marks raise that to 96, and a box 85 high squeezes the
    // lines together without shrinking the font.
    for (const auto& [text, box_height, height] :
         {std::tuple{"a\nb", 200.0f, 80.0f}, {"ที่\nปู่", 200, 96}, {"ที่\nปู่", 85, 85}}) {
        const TextLayout layout =
            typesetter.lay_out(text, {.size = 40, .box = {200, box_height}, .line_spacing = 1});
        EXPECT_NEAR(layout.bounds.size().y, height, 0.01f) << text;
        EXPECT_EQ(layout.font_size, 40);
    }
}

TEST(Text, KoreanBreaksBetweenWords) {
    // There is room for the first word and half of the second.
    const TextLayout layout =
        Typesetter{}.lay_out("무한의 수호자들", {.size = 40, .box = {230, 0}});
    ASSERT_EQ(layout.lines, 2);
    // The second word has four syllables, so its first and last glyphs share a line unless it was
    // split.
    EXPECT_EQ(layout.glyphs[layout.glyphs.size() - 4].position.y, layout.glyphs.back().position.y);
}

}  // namespace
}  // namespace platform
