#pragma once

#include <optional>
#include <string>

#include "platform/render/drawable.h"
#include "platform/render/text.h"
#include "platform/scene/fields.h"

namespace platform {

/// A text, or a term in the player's language. It wraps and shrinks to fit the widget's size, and
/// is laid out only when someone looks at it.
class Label : public Widget {
public:
    static void describe(Description<Label> type);

    static constexpr float outline_by_size = -1;

    float font_size = TextFormat{}.size;
    float min_font_size = TextFormat{}.min_size;
    bool bold = true;
    bool wrap = true;
    Align align = Align::Centre;
    VerticalAlign vertical_align = VerticalAlign::Middle;
    float line_spacing = TextFormat{}.line_spacing;

    /// Multiplies the colour towards the foot of each letter.
    Color lower_tint;
    float outline = outline_by_size;
    Color outline_color = ink;
    /// The shadow's offset; none when 0.
    Vec2 shadow{0};
    Color shadow_color = TextStyle{}.shadow_color;

    /// What it shows now.
    const std::string& text() const;
    /// Shows this text as it stands, and no longer follows a term.
    void set_text(std::string_view text);

    /// Empty while it shows a plain text.
    const std::string& term() const { return term_.name; }
    /// Shows the term's words at once, and follows every change of language.
    void set_term(std::string_view term);

    /// False when the text overflows its box or lacks a glyph.
    bool fits() const { return layout().fits; }
    const TextLayout& layout() const;

    Vec2 actual_size() const override;
    Value reading() const override { return text(); }
    void on_field_set() override;
    void draw(DrawList& list, const Paint& paint) override;

private:
    mutable std::string text_;
    Term term_;
    /// Of the language in which `text_` holds the term's words; 0 when it does not yet.
    mutable std::uint64_t language_revision_ = 0;
    mutable TextLayout layout_;
    /// What `layout_` was made for; nothing once the text has changed.
    mutable std::optional<TextFormat> laid_out_for_;
};

}  // namespace platform
