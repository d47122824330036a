/*
 * Turns a string into glyphs placed in a box, and single glyphs into white bitmaps. `lay_out`
 * gives the text to one Pango layout kept in `Fonts`, measures it at smaller and smaller sizes
 * until it fits, then walks the lines that the last measurement left there and places their
 * glyphs. Shaping happens at one fixed font size, and lengths are in ems until they are multiplied
 * by the size wanted. The placed glyphs point to typefaces held by `Fonts`, which `rasterise` uses
 * to draw their outlines with Cairo.
 */
#include "platform/render/text.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/render/bitmap.h"

namespace platform {

namespace {

template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* handle) const {
        release(handle);
    }
};

template <class T, auto release = g_object_unref>
using Owned = std::unique_ptr<T, Releaser<release>>;

constexpr const char* families =
    "Quicksand,Noto Sans,Noto Sans Thai,Noto Sans Arabic,Noto Sans Hebrew,WenQuanYi Micro Hei";

/// All text is shaped at one size and then scaled, so each font is opened only once.
constexpr float units_per_em = 64 * PANGO_SCALE;
/// Far beyond any screen, and within what a whole number of units can hold.
constexpr float widest_line_ems = 10'000;

/// How far below the middle of a line its baseline lies, in ems: half a capital's height.
constexpr float baseline_drop = 0.35f;

/// The distance between baselines, in ems, that keeps the marks of tall letters apart.
constexpr float tall_line_spacing = 1.4f;

// Each step rounds down to a whole pixel size, so 28 goes to 26, 24, 22, 20 and 18.
constexpr float shrink_step = 0.94f;
constexpr float tolerance = 0.5f;

using FontOptions = Owned<cairo_font_options_t, cairo_font_options_destroy>;

// Hinting would fit shapes and widths to the pixels of the one size used for shaping, and they
// would be wrong once scaled. Layout and drawing share these options so that widths and shapes
// agree.
FontOptions unhinted() {
    FontOptions options{cairo_font_options_create()};
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    return options;
}

/// From 0 for the left or top to 1 for the right or bottom.
template <class Alignment>
float fraction(Alignment alignment) {
    // Relies on the order of the enumerators: 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

/// Arabic, Thai and Vietnamese letters reach far above and below their line.
bool has_tall_letters(const char* text) {
    constexpr gunichar first_vietnamese = 0x1EA0;
    constexpr gunichar last_vietnamese = 0x1EF9;
    for (; *text; text = g_utf8_next_char(text)) {
        const gunichar letter = g_utf8_get_char(text);
        const GUnicodeScript script = g_unichar_get_script(letter);
        if (script == G_UNICODE_SCRIPT_ARABIC || script == G_UNICODE_SCRIPT_THAI ||
            (letter >= first_vietnamese && letter <= last_vietnamese)) {
            return true;
        }
    }
    return false;
}

/// Korean is read word by word, but by default a line may end after any syllable.
void keep_korean_words_whole(const char* text, PangoAttrList* attributes) {
    const char* word = text;
    bool is_korean = false;
    // The loop also visits the closing null, so that the last word is handled like those before a
    // space. Offsets count bytes, as Pango wants: two Hangul syllables of three bytes each give
    // the range 0 to 6.
    for (const char* at = text;; at = g_utf8_next_char(at)) {
        if (*at && !g_ascii_isspace(*at)) {
            is_korean |= g_unichar_get_script(g_utf8_get_char(at)) == G_UNICODE_SCRIPT_HANGUL;
            continue;
        }
        if (is_korean) {
            PangoAttribute* whole = pango_attr_allow_breaks_new(false);
            whole->start_index = static_cast<guint>(word - text);
            whole->end_index = static_cast<guint>(at - text);
            pango_attr_list_insert(attributes, whole);
        }
        if (!*at) {
            return;
        }
        word = at + 1;
        is_korean = false;
    }
}

}  // namespace

struct Typeface {
    Owned<PangoFont> font;

    cairo_scaled_font_t* outlines() const {
        return pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font.get()));
    }
};

struct Typesetter::Fonts {
    Owned<PangoFontMap> map{pango_cairo_font_map_new()};
    Owned<PangoContext> context{pango_font_map_create_context(map.get())};
    Owned<PangoFontDescription, pango_font_description_free> description{
        pango_font_description_new()};
    Owned<PangoLayout> layout;
    // Placed glyphs hold pointers to these values, which stay put when the map grows.
    std::unordered_map<PangoFont*, Typeface> typefaces;

    Fonts() {
        pango_cairo_context_set_font_options(context.get(), unhinted().get());
        pango_context_set_round_glyph_positions(context.get(), false);
        // The machine's locale must not change which fonts are chosen.
        pango_context_set_language(context.get(), pango_language_from_string("en"));
        pango_font_description_set_family(description.get(), families);
        pango_font_description_set_absolute_size(description.get(), units_per_em);
        layout.reset(pango_layout_new(context.get()));
    }

    // The text is repaired first, and both attribute passes read the repaired copy, because their
    // byte offsets must match what the layout holds. Setting the attributes replaces those of the
    // previous text.
    void set_text(std::string_view text, bool bold) {
        pango_font_description_set_weight(description.get(),
                                          bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
        pango_layout_set_font_description(layout.get(), description.get());
        const Owned<char, g_free> valid{
            g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()))};
        pango_layout_set_text(layout.get(), valid.get(), -1);
        const Owned<PangoAttrList, pango_attr_list_unref> attributes{pango_attr_list_new()};
        tighten_fours(valid.get(), attributes.get());
        keep_korean_words_whole(valid.get(), attributes.get());
        pango_layout_set_attributes(layout.get(), attributes.get());
    }

    /// The typeface leaves so much room around a 4 that 440 would read as two numbers.
    static void tighten_fours(std::string_view text, PangoAttrList* attributes) {
        constexpr double spacing_in_ems = -0.07;
        for (std::size_t at = text.find('4'); at != text.npos; at = text.find('4', at + 1)) {
            PangoAttribute* tighter =
                pango_attr_letter_spacing_new(static_cast<int>(spacing_in_ems * units_per_em));
            tighter->start_index = static_cast<guint>(at);
            tighter->end_index = static_cast<guint>(at + 1);
            pango_attr_list_insert(attributes, tighter);
        }
    }

    /// Breaks the text into lines at `size` and answers its extent.
    Vec2 measure(const TextFormat& format, float size, PangoWrapMode breaks) {
        // The font size never changes; a smaller `size` widens the line limit instead. A box of
        // 400 allows 400 / 20 = 20 ems at size 20, but only 10 at size 40. The layout keeps these
        // line breaks, so later calls to `lines` see those of the last measurement.
        const bool wraps = format.wrap && format.box.x > 0;
        pango_layout_set_wrap(layout.get(), breaks);
        const float line_ems = std::min(format.box.x / size, widest_line_ems);
        pango_layout_set_width(layout.get(),
                               wraps ? static_cast<int>(line_ems * units_per_em) : -1);
        // Starting one gap short makes n lines take 1 + (n - 1) * spacing ems. Three lines at 1.2
        // give 3.4 ems, or 68 pixels at size 20.
        Vec2 ems{0, 1 - format.line_spacing};
        for (const GSList* line = lines(); line; line = line->next) {
            ems = {std::max(ems.x, width_of(line)), ems.y + format.line_spacing};
        }
        return ems * size;
    }

    float line_gaps() const {
        return static_cast<float>(pango_layout_get_line_count(layout.get()) - 1);
    }

    /// What to add between lines so that tall letters keep clear of each other, as far as the box
    /// has room to spare.
    float extra_leading(const TextFormat& format, float size, float height) const {
        const float gaps = line_gaps();
        if (gaps == 0 || !has_tall_letters(pango_layout_get_text(layout.get()))) {
            return 0;
        }
        // Two lines at size 20 and spacing 1.2 are 44 high and want (1.4 - 1.2) * 20 = 4 more. A
        // box 46 high has room for 2, so they get 2; a box already overfull gives a negative room,
        // which becomes 0.
        const float wanted = (tall_line_spacing - format.line_spacing) * size;
        const float room = format.box.y > 0 ? (format.box.y - height) / gaps : wanted;
        return std::max(std::min(wanted, room), 0.0f);
    }

    static bool runs_right_to_left(const GSList* line) {
        return static_cast<const PangoLayoutLine*>(line->data)->resolved_dir == PANGO_DIRECTION_RTL;
    }

    const GSList* lines() const { return pango_layout_get_lines_readonly(layout.get()); }

    /// In ems.
    static float width_of(const GSList* line) {
        int width = 0;
        for (const GSList* run = runs_of(line); run; run = run->next) {
            width += pango_glyph_string_get_width(static_cast<PangoGlyphItem*>(run->data)->glyphs);
        }
        return static_cast<float>(width) / units_per_em;
    }

    /// From left to right, whichever way the script runs.
    static const GSList* runs_of(const GSList* line) {
        return static_cast<const PangoLayoutLine*>(line->data)->runs;
    }

    // Takes a reference of its own, so the font outlives the layout's present text and its
    // address, the key of the map, cannot pass to another font.
    const Typeface* typeface(PangoFont* font) {
        Typeface& typeface = typefaces[font];
        if (!typeface.font) {
            typeface.font.reset(static_cast<PangoFont*>(g_object_ref(font)));
        }
        return &typeface;
    }

    // Moves its own copy of the pen by the width of each glyph, drawn or not. An unknown glyph is
    // left out but keeps its gap and marks the layout as not fitting.
    void place_line(const GSList* line, Vec2 pen, TextLayout& result) {
        const float scale = result.font_size / units_per_em;
        for (const GSList* run = runs_of(line); run; run = run->next) {
            const auto& item = *static_cast<const PangoGlyphItem*>(run->data);
            for (int i = 0; i < item.glyphs->num_glyphs; ++i) {
                const PangoGlyphInfo& glyph = item.glyphs->glyphs[i];
                const Vec2 offset{glyph.geometry.x_offset, -glyph.geometry.y_offset};
                if (glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG) {
                    result.fits = false;
                } else if (glyph.glyph != PANGO_GLYPH_EMPTY) {
                    result.glyphs.push_back(
                        {typeface(item.item->analysis.font), glyph.glyph, pen + offset * scale});
                }
                pen.x += static_cast<float>(glyph.geometry.width) * scale;
            }
        }
    }
};

Typesetter::Typesetter() = default;
Typesetter::~Typesetter() = default;

TextLayout Typesetter::lay_out(std::string_view text, const TextFormat& format) {
    TextLayout result{.font_size = format.size, .box = format.box};
    if (text.empty() || format.size <= 0) {
        return result;
    }
    if (!fonts_) {
        fonts_ = std::make_unique<Fonts>();
    }
    fonts_->set_text(text, format.bold);

    const auto overflows = [&format](Vec2 extent) {
        return (format.box.x > 0 && extent.x > format.box.x + tolerance) ||
               (format.box.y > 0 && extent.y > format.box.y + tolerance);
    };
    // At least 1 keeps shrinking from reaching 0, by which `measure` would divide. Text that
    // starts at or below this size is neither shrunk nor enlarged.
    const float smallest = std::max(format.min_size, 1.0f);
    float& size = result.font_size;
    Vec2 extent = fonts_->measure(format, size, PANGO_WRAP_WORD);
    while (overflows(extent) && size > smallest) {
        size = std::max(std::floor(size * shrink_step), smallest);
        extent = fonts_->measure(format, size, PANGO_WRAP_WORD);
    }
    if (overflows(extent)) {
        // Breaking inside a word is the last resort.
        extent = fonts_->measure(format, size, PANGO_WRAP_WORD_CHAR);
    }
    // Must come before the lines are placed, as `place_line` can still turn it to false for a
    // missing glyph.
    result.fits = !overflows(extent);
    const float leading = fonts_->extra_leading(format, size, extent.y);
    extent.y += leading * fonts_->line_gaps();
    result.box = {format.box.x > 0 ? format.box.x : extent.x,
                  format.box.y > 0 ? format.box.y : extent.y};

    // Runs from -0.5 at the left or bottom to 0.5 at the right or top. Text 120 wide, aligned left
    // in a box of 200, is centred at (200 - 120) * -0.5 = -40 and so spans -100 to 20.
    const Vec2 lean{fraction(format.align) - 0.5f, 0.5f - fraction(format.vertical_align)};
    result.bounds = Rect::around((result.box - extent) * lean, extent);
    // A line is one em high, so the first baseline is 0.85 em below the top: 17 pixels at size 20.
    float baseline = result.bounds.max.y - (0.5f + baseline_drop) * size;
    for (const GSList* line = fonts_->lines(); line; line = line->next) {
        // The block stays at its side of the box, but right-to-left lines all begin at its right.
        const bool flush_right = lean.x < 0 && Fonts::runs_right_to_left(line);
        // For a block 120 wide, a line of 80 leaves 40 spare: it moves 20 when centred and the
        // full 40 when flush right.
        const float indent =
            (extent.x - Fonts::width_of(line) * size) * (flush_right ? 1 : fraction(format.align));
        fonts_->place_line(line, {result.bounds.min.x + indent, baseline}, result);
        baseline -= format.line_spacing * size + leading;
        ++result.lines;
    }
    return result;
}

// A glyph without extent, such as a space, gives an empty bitmap and leaves `top_left` untouched.
Bitmap rasterise(const PlacedGlyph& glyph, float size, float outline, Vec2& top_left) {
    cairo_scaled_font_t* font = glyph.typeface->outlines();
    const cairo_glyph_t at_origin{glyph.index, 0, 0};
    cairo_text_extents_t extents;
    cairo_scaled_font_glyph_extents(font, &at_origin, 1, &extents);
    if (extents.width <= 0 || extents.height <= 0) {
        return {};
    }
    // The typefaces are opened at 65536 / 1024 = 64 pixels, so this is size / 64, or 0.5 for a
    // size of 32.
    const double scale = size * PANGO_SCALE / units_per_em;
    const double margin = outline + 1;
    const double left = std::floor(extents.x_bearing * scale - margin);
    const double top = std::floor(extents.y_bearing * scale - margin);
    const double right = std::ceil((extents.x_bearing + extents.width) * scale + margin);
    const double bottom = std::ceil((extents.y_bearing + extents.height) * scale + margin);
    top_left = {left, -top};

    Bitmap bitmap{static_cast<int>(right - left), static_cast<int>(bottom - top)};
    const Owned<cairo_surface_t, cairo_surface_destroy> surface{cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, bitmap.width,
        bitmap.height, bitmap.width * static_cast<int>(sizeof(Pixel)))};
    const Owned<cairo_t, cairo_destroy> owned_pen{cairo_create(surface.get())};
    cairo_t* pen = owned_pen.get();
    cairo_translate(pen, -left, -top);
    // Premultiplied white has the same value in all four channels, so Cairo's channel order does
    // not matter to whoever reads the pixels.
    cairo_set_source_rgb(pen, 1, 1, 1);
    cairo_set_font_face(pen, cairo_scaled_font_get_font_face(font));
    cairo_set_font_options(pen, unhinted().get());
    cairo_set_font_size(pen, size);
    cairo_glyph_path(pen, &at_origin, 1);
    if (outline > 0) {
        // The stroke is centred on the path, so only half of its width lies outside: 3 pixels of
        // thickening need a line of 6. The path is kept for the fill.
        cairo_set_line_width(pen, 2 * outline);
        cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(pen);
    }
    cairo_fill(pen);
    // Cairo may hold drawing back until it is flushed.
    cairo_surface_flush(surface.get());
    return bitmap;
}

}  // namespace platform
