/*
 * Turns SVG path data, ellipses and transform lists into cubic curves, and measures and traces
 * them. The scanner consumes text from the front, and whatever it cannot read throws. An outline
 * holds one start point and then three points for each curve, a layout that the loops over the
 * points rely on when they step by three.
 */
#include "bake/cast/outline.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>
#include <optional>

#include "platform/failure.h"

namespace bake {
namespace {

/// Reads the words and numbers of path data and of transform lists.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    // Also skips separators, brackets included, so "translate(3, 4)" reads as a word and two
    // numbers. The other readers call this first.
    bool at_end() {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,()\n"), rest_.size()));
        return rest_.empty();
    }

    bool take(std::string_view word) {
        const bool found = !at_end() && rest_.starts_with(word);
        rest_.remove_prefix(found ? word.size() : 0);
        return found;
    }

    double number(std::optional<double> if_absent = {}) {
        double value = 0;
        if (!at_end()) {
            const auto [end, error] = std::from_chars(rest_.begin(), rest_.end(), value);
            if (error == std::errc{}) {
                rest_ = {end, rest_.end()};
                return value;
            }
        }
        if (!if_absent) {
            reject();
        }
        return *if_absent;
    }

    // Braces evaluate from left to right, which guarantees that x is read before y; the order of
    // ordinary call arguments would be unspecified.
    Point point() { return Point{number(), number()}; }

    [[noreturn]] void reject() const { platform::fail("cannot read \"{:.24}\"", rest_); }

private:
    std::string_view rest_;
};

Outline read_path(std::string_view data) {
    Scanner scanner(data);
    if (!scanner.take("M")) {
        scanner.reject();
    }
    Outline outline{{scanner.point()}};
    std::vector<Point>& points = outline.points;
    while (!scanner.at_end()) {
        if (scanner.take("C")) {
            // Each curve needs its own letter: numbers left over after three points are rejected
            // on the next round.
            points.insert(points.end(), {scanner.point(), scanner.point(), scanner.point()});
        } else if (scanner.take("L")) {
            const Point end = scanner.point();
            // A straight line becomes a curve whose handles sit on its ends: from (0, 0) to (10,
            // 0) it adds (0, 0), (10, 0), (10, 0).
            points.insert(points.end(), {points.back(), end, end});
        } else if (scanner.take("Z")) {
            outline.closed = true;
        } else {
            scanner.reject();
        }
    }
    return outline;
}

Outline ellipse(Point centre, Point radii) {
    constexpr double handle = 0.5523;  // Brings a cubic curve closest to a quarter circle.
    Point from{1, 0};
    Outline outline{{centre + from * radii}, true};
    // Each round turns a quarter on the unit circle, then stretches it by the radii. The first
    // goes from (1, 0) to (0, 1) with handles (1, 0.5523) and (0.5523, 1); four rounds give 13
    // points.
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Point to{-from.y, from.x};
        for (const Point point : {from + to * handle, to + from * handle, to}) {
            outline.points.push_back(centre + point * radii);
        }
        from = to;
    }
    return outline;
}

}  // namespace

void Bounds::include(Point point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
}

// Samples each curve at four places instead of solving for its extremes, so the result is a close
// estimate that distant handles do not inflate. Needs at least one point.
Bounds Outline::bounds() const {
    Bounds bounds;
    bounds.include(points.front());
    for (std::size_t end = 3; end < points.size(); end += 3) {
        for (const double t : {0.25, 0.5, 0.75, 1.0}) {
            const double s = 1 - t;
            bounds.include(s * s * s * points[end - 3] + 3 * s * s * t * points[end - 2] +
                           3 * s * t * t * points[end - 1] + t * t * t * points[end]);
        }
    }
    return bounds;
}

void Outline::trace(cairo_t* pen, Point offset) const {
    const auto at = [&](std::size_t index) { return points[index] + offset; };
    cairo_move_to(pen, at(0).x, at(0).y);
    for (std::size_t end = 3; end < points.size(); end += 3) {
        cairo_curve_to(pen, at(end - 2).x, at(end - 2).y, at(end - 1).x, at(end - 1).y, at(end).x,
                       at(end).y);
    }
    if (closed) {
        cairo_close_path(pen);
    }
}

Outline read_outline(pugi::xml_node element, const cairo_matrix_t& placement) {
    const auto number = [&](const char* name) { return element.attribute(name).as_double(); };
    Outline outline = std::string_view(element.name()) == "ellipse"
                          ? ellipse({number("cx"), number("cy")}, {number("rx"), number("ry")})
                          : read_path(element.attribute("d").value());
    // Moving the handles along with the ends moves the whole curve exactly, because placements are
    // affine.
    for (Point& point : outline.points) {
        point = placed(point, placement);
    }
    return outline;
}

// Each step acts on points before the steps to its left, as SVG asks: "translate(10 0) scale(2)"
// sends x = 3 to 16.
cairo_matrix_t transformed(cairo_matrix_t placement, std::string_view transform) {
    for (Scanner scanner(transform); !scanner.at_end();) {
        if (scanner.take("translate")) {
            const Point offset = scanner.point();
            cairo_matrix_translate(&placement, offset.x, offset.y);
        } else if (scanner.take("rotate")) {
            cairo_matrix_rotate(&placement, glm::radians(scanner.number()));
        } else if (scanner.take("scale")) {
            const double across = scanner.number();
            // A single factor serves both axes, so it has to be read in a statement of its own
            // first.
            cairo_matrix_scale(&placement, across, scanner.number(across));
        } else {
            scanner.reject();
        }
    }
    return placement;
}

Point placed(Point point, const cairo_matrix_t& placement) {
    cairo_matrix_transform_point(&placement, &point.x, &point.y);
    return point;
}

double magnification(const cairo_matrix_t& placement) {
    // The root of the area factor: scale(2, 8) gives 4. The absolute value keeps mirrored
    // placements positive.
    return std::sqrt(std::abs(placement.xx * placement.yy - placement.xy * placement.yx));
}

}  // namespace bake
