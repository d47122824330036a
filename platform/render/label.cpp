/*
 * Shows a text whose words and layout are worked out on demand and cached. Setters only mark the
 * caches stale. `text` fetches a term's words again when the language revision has changed, and
 * `layout` lays them out again when the words or the format have. Size, fit and drawing go through
 * these two.
 */
#include "platform/render/label.h"

#include <glm/ext/matrix_transform.hpp>

#include "platform/render/art.h"
#include "platform/render/draw_list.h"
#include "platform/resources/localisation.h"
#include "platform/scene/describe.h"

namespace platform {

constexpr std::string_view enumerators(Align) {
    return "left centre right";
}

constexpr std::string_view enumerators(VerticalAlign) {
    return "top middle bottom";
}

void Label::describe(Description<Label> type) {
    Widget::describe(type);
    declare(type, "text", &Label::text_);
    declare(type, "term", &Label::term_);
    DECLARE(type, font_size, min_font_size, bold, wrap, align, vertical_align, line_spacing);
    DECLARE(type, lower_tint, outline, outline_color, shadow, shadow_color);
}

const std::string& Label::text() const {
    if (!term_.name.empty() && language_revision_ != engine().localisation().revision()) {
        language_revision_ = engine().localisation().revision();
        text_ = engine().localisation().text(term_.name);
        laid_out_for_.reset();
    }
    return text_;
}

void Label::set_text(std::string_view text) {
    if (text != text_) {
        text_ = text;
        laid_out_for_.reset();
    }
    // Cleared even when the words are the same, or the next change of language would replace them.
    // It comes last because `text` may be a view of this very name.
    term_.name.clear();
}

void Label::set_term(std::string_view term) {
    if (term.empty()) {
        set_text("");
    } else if (term != term_.name) {
        term_.name = term;
        // Makes the next `text` call fetch the words, which relies on the localisation's revision
        // never being 0.
        language_revision_ = 0;
    }
}

void Label::on_field_set() {
    // A field may have been written past the setters, so neither cache can be relied on.
    language_revision_ = 0;
    laid_out_for_.reset();
}

const TextLayout& Label::layout() const {
    // Must come before the comparison below, as it may drop the layout.
    const std::string& words = text();
    const TextFormat format{font_size, min_font_size, bold,           size,
                            wrap,      align,         vertical_align, line_spacing};
    // An empty `laid_out_for_` also differs. Colours, outline and shadow are not in the format, so
    // changing them costs no new layout.
    if (laid_out_for_ != format) {
        layout_ = engine().system<Art>().typesetter.lay_out(words, format);
        laid_out_for_ = format;
    }
    return layout_;
}

Vec2 Label::actual_size() const {
    return size.x > 0 && size.y > 0 ? size : layout().box;
}

void Label::draw(DrawList& list, const Paint& paint) {
    constexpr float outline_per_size = 0.09f;
    const TextLayout& laid_out = layout();
    // Follows the size after shrinking, not the field: text laid out at 40 gets an outline of 3.6.
    const float width = outline < 0 ? laid_out.font_size * outline_per_size : outline;
    list.text(laid_out, glm::translate(object().world_matrix(), Vec3{rect().centre(), 0}),
              {greyed(paint.color, paint.grey), greyed(lower_tint, paint.grey), width,
               greyed(outline_color, paint.grey), shadow, shadow_color});
}

}  // namespace platform
