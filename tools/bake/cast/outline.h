#pragma once

#include <cairo.h>

#include <glm/vec2.hpp>
#include <limits>
#include <pugixml.hpp>
#include <string_view>
#include <vector>

namespace bake {

using Point = glm::dvec2;

/// An upright rectangle that grows to hold points; y runs down.
struct Bounds {
    Point low{std::numeric_limits<double>::max()};
    Point high{std::numeric_limits<double>::lowest()};

    void include(Point point);
    Point size() const { return high - low; }
    Point centre() const { return (low + high) / 2.0; }
};

/// One run of cubic curves: a start, then two handles and an end for each curve.
struct Outline {
    std::vector<Point> points;
    bool closed = false;

    Bounds bounds() const;

    /// Adds the run, moved by `offset`, to the pen's path.
    void trace(cairo_t* pen, Point offset = {}) const;
};

/// Reads an `<ellipse>`, or a `<path>` of one run of absolute M, L, C and Z commands.
Outline read_outline(pugi::xml_node element, const cairo_matrix_t& placement);

/// `placement` followed by an SVG transform list of translate, rotate and scale.
cairo_matrix_t transformed(cairo_matrix_t placement, std::string_view transform);

Point placed(Point point, const cairo_matrix_t& placement);

/// How much a placement enlarges lengths.
double magnification(const cairo_matrix_t& placement);

}  // namespace bake
