#include "bake/cast/painter.h"

#include <algorithm>
#include <glm/common.hpp>

#include "bake/pictures/canvas.h"

namespace bake {
namespace {

constexpr double ground_y = 478;            // Pixels from the top of the body picture.
constexpr double margin = 12;               // Pixels kept clear for the contour.
constexpr double greatest_zoom = 1.3;       // Keeps a small creature from being blown up.
constexpr double contour_width = 15;        // Pixels; the inner half is hidden by the figure.
constexpr double line_width = 5;            // Pixels.
constexpr double portrait_boldness = 0.62;  // Line widths of a face against those of a body.
constexpr Point away_from_light{0.7, 0.72};
constexpr Point cast_shadow_offset{3, 8};

/// A deeper, cooler colour, which is laid thinly over the base to shade it.
Colour shade_of(Colour base) {
    return base * base * Colour(0.56, 0.4, 0.68);
}

Colour highlight_of(Colour base) {
    return glm::mix(base, Colour(1, 1, 0.94), 0.75);
}

/// Paints shapes in the house style: one shade, one highlight, and ink around everything.
class Painter {
public:
    /// `pixel` is the length, in the pen's units, that line widths are measured in.
    Painter(cairo_t* pen, double pixel) : pen_(pen), pixel_(pixel) {
        cairo_set_line_cap(pen_, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(pen_, CAIRO_LINE_JOIN_ROUND);
    }

    void paint_figure(const std::vector<Shape>& shapes) {
        cairo_push_group(pen_);
        for (const Shape& shape : shapes) {
            if (shape.brush != Brush::Flat && shape.brush != Brush::Line) {
                stroke(shape, ink, shape.width + contour_width * pixel_);
            }
        }
        paint_all(shapes);
        cairo_pop_group_to_source(pen_);
        cairo_paint(pen_);
    }

    void paint_all(const std::vector<Shape>& shapes) {
        for (const Shape& shape : shapes) {
            if (shape.brush == Brush::Line) {
                stroke(shape, shape.colour, shape.width);
            } else if (shape.brush == Brush::Limb) {
                paint_limb(shape);
            } else {
                paint_filled(shape);
            }
        }
    }

private:
    void paint_limb(const Shape& limb) {
        const Point to_light = -away_from_light * limb.width;
        stroke(limb, ink, limb.width + 2 * line_width * pixel_);
        stroke(limb, glm::mix(limb.colour, shade_of(limb.colour), 0.4), limb.width);
        stroke(limb, limb.colour, limb.width * 0.7, to_light * 0.15);
    }

    void paint_filled(const Shape& shape) {
        const bool is_form = shape.brush == Brush::Form;
        if (is_form) {
            cairo_set_operator(pen_, CAIRO_OPERATOR_ATOP);
            fill(shape, ink, 0.17, cast_shadow_offset);
            cairo_set_operator(pen_, CAIRO_OPERATOR_OVER);
        }
        fill(shape, shape.colour, shape.opacity);
        if (is_form || !shape.inlay.empty()) {
            cairo_save(pen_);
            shape.outline.trace(pen_);
            cairo_clip(pen_);
            paint_all(shape.inlay);
            if (is_form) {
                light(shape);
            }
            cairo_restore(pen_);
        }
        if (shape.brush != Brush::Flat) {
            stroke(shape, ink, line_width * pixel_ * (is_form ? 1 : 0.8));
        }
    }

    /// Shades the side turned from the light and brightens the rim turned to it, more deeply on a
    /// larger form.
    void light(const Shape& form) {
        const Point size = form.outline.bounds().size();
        const double depth = std::min(std::min(size.x, size.y) * 0.13, 19.0);
        const double under_line = line_width * pixel_ / 2;
        fill_crescent(form, highlight_of(form.colour), 0.55, under_line + depth * 0.4);
        fill_crescent(form, shade_of(form.colour), 0.36, -(under_line + depth));
    }

    /// Within the clip, fills what the form uncovers when it slides away from the light.
    void fill_crescent(const Shape& form, Colour colour, double opacity, double slide) {
        constexpr double far = 2000;
        cairo_set_fill_rule(pen_, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(pen_, -far, -far, 2 * far, 2 * far);
        fill(form, colour, opacity, away_from_light * slide);
    }

    void fill(const Shape& shape, Colour colour, double opacity, Point offset = {}) {
        shape.outline.trace(pen_, offset);
        cairo_set_source_rgba(pen_, colour.r, colour.g, colour.b, opacity);
        cairo_fill(pen_);
    }

    void stroke(const Shape& shape, Colour colour, double width, Point offset = {}) {
        shape.outline.trace(pen_, offset);
        cairo_set_source_rgba(pen_, colour.r, colour.g, colour.b, shape.opacity);
        cairo_set_line_width(pen_, width);
        cairo_stroke(pen_);
    }

    cairo_t* pen_;
    double pixel_;
};

void paint_ground_shadow(cairo_t* pen, double half_width) {
    constexpr double half_depth = 27;
    cairo_save(pen);
    cairo_scale(pen, half_width, half_depth);
    cairo_pattern_t* fade = cairo_pattern_create_radial(0, 0, 0.55, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 0, ink.r, ink.g, ink.b, 0.36);
    cairo_pattern_add_color_stop_rgba(fade, 1, ink.r, ink.g, ink.b, 0);
    cairo_set_source(pen, fade);
    cairo_paint(pen);
    cairo_pattern_destroy(fade);
    cairo_restore(pen);
}

Bounds bounds_of(const std::vector<Shape>& shapes) {
    Bounds all;
    for (const Shape& shape : shapes) {
        const Bounds bounds = shape.outline.bounds();
        all.include(bounds.low - shape.width / 2);
        all.include(bounds.high + shape.width / 2);
    }
    return all;
}

}  // namespace

void paint_body(const Figure& figure, const std::filesystem::path& file) {
    constexpr double half_room = body_picture_size / 2.0 - margin;
    const Bounds bounds = bounds_of(figure.shapes);
    const double zoom =
        std::min({greatest_zoom * figure.size, figure.size * (ground_y - margin) / -bounds.low.y,
                  2 * half_room / bounds.size().x});
    // The feet stay in the middle unless something would stick out of the picture.
    const double shift = std::max(0.0, -half_room - bounds.low.x * zoom) +
                         std::min(0.0, half_room - bounds.high.x * zoom);

    const Canvas canvas(body_picture_size, body_picture_size);
    cairo_t* pen = canvas.pen();
    cairo_translate(pen, body_picture_size / 2.0, ground_y);
    Painter(pen, 1).paint_all(figure.aura);
    cairo_translate(pen, shift, 0);
    paint_ground_shadow(pen, bounds.size().x * zoom * 0.42);
    cairo_scale(pen, zoom, zoom);
    Painter(pen, 1 / zoom).paint_figure(figure.shapes);
    canvas.save(file);
}

void paint_face(const Figure& figure, const std::filesystem::path& file) {
    std::vector<Shape> shapes = figure.shapes;
    std::erase_if(shapes, [](const Shape& shape) { return !shape.in_portrait; });

    const Canvas canvas(face_picture_size, face_picture_size);
    const double zoom = face_picture_size / figure.face.size().x;
    cairo_scale(canvas.pen(), zoom, zoom);
    cairo_translate(canvas.pen(), -figure.face.low.x, -figure.face.low.y);
    Painter(canvas.pen(), portrait_boldness / zoom).paint_figure(shapes);
    canvas.save(file);
}

}  // namespace bake
