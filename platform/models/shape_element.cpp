/*
 * Reads the attributes of a shape element and hands them to the builders in `shapes`. `read_shape`
 * picks the builder by the element's name; outlines and paths both come from `read_points`, which
 * also flattens curves into short straight pieces. Sizes stay in the element's own units, while
 * the `scale` passed in only decides how finely round shapes and patches are divided. Counts go
 * through `read_count`, which holds them to a range.
 */
#include "platform/models/shape_element.h"

#include <fmt/core.h>
#include <glm/common.hpp>

#include <algorithm>
#include <sstream>

#include "platform/models/model_element.h"
#include "platform/models/shapes.h"

namespace platform {
namespace {

using Point = glm::vec4;

/// Reads "x y, ~x y, x y". A point marked "~" is not passed through: it bends the line towards it.
std::vector<Point> read_points(const ModelElement& element, std::size_t dimensions) {
    const int steps = read_count(element, "steps", 1, 4);
    std::vector<Point> points;
    std::vector<Point> bends;
    std::istringstream list{element.text("points")};
    for (std::string words; std::getline(list >> std::ws, words, ',');) {
        const bool is_bend = words.starts_with('~');
        // `is_bend` counts as 1 when true, so this skips the "~" and nothing else.
        std::vector<float> values = element.numbers("points", words.substr(is_bend));
        if (values.size() != dimensions) {
            element.refuse(fmt::format("the point \"{}\" needs {} numbers", words, dimensions));
        }
        // Checked first, then padded with zeros to the four numbers of a `Point`. A radius is
        // carried along as one more coordinate, so it is blended along a curve like the rest.
        values.resize(Point::length());
        const Point point{values[0], values[1], values[2], values[3]};
        // A bend needs a point before it to start from, so a mark on the very first point is
        // ignored.
        if (is_bend && !points.empty()) {
            bends.push_back(point);
            continue;
        }
        for (std::size_t i = 0; i < bends.size(); ++i) {
            const bool is_last = i + 1 == bends.size();
            const Point from = points.back();
            // Each bend makes one quadratic curve. Between two bends in a row the curves meet
            // halfway, which keeps the line smooth there; the last curve ends at the plain point.
            const Point to = is_last ? point : (bends[i] + bends[i + 1]) / 2.0f;
            // The last curve stops one step short, as its end is added after the loop. With
            // steps="2", "0 0, ~1 1, 2 0" becomes (0, 0), (1, 0.5), (2, 0).
            for (int step = 1; step <= steps - is_last; ++step) {
                const float share = static_cast<float>(step) / steps;
                points.push_back(glm::mix(glm::mix(from, bends[i], share),
                                          glm::mix(bends[i], to, share), share));
            }
        }
        bends.clear();
        points.push_back(point);
    }
    // Bends left over here have no plain point to end their curve.
    if (points.size() < 2 || !bends.empty()) {
        element.refuse("\"points\" needs two points or more, and a plain one last");
    }
    return points;
}

/// A symmetric outline is written as its right half.
std::vector<Vec2> read_outline(const ModelElement& element) {
    const std::vector<Point> points = read_points(element, 2);
    std::vector<Vec2> outline{points.begin(), points.end()};
    if (element.flag("symmetric")) {
        for (auto point = points.rbegin(); point != points.rend(); ++point) {
            // Walking back up the left side keeps the outline in one loop. Points on the axis are
            // their own mirror image and would be doubled: (0, 1), (1, 0), (0, -1) gains only (-1,
            // 0).
            if (point->x != 0) {
                outline.emplace_back(-point->x, point->y);
            }
        }
    }
    return outline;
}

/// Each point's last number is its radius.
std::vector<shapes::PathPoint> read_path(const ModelElement& element, int dimensions) {
    std::vector<shapes::PathPoint> path;
    for (const Point point : read_points(element, dimensions + 1)) {
        // In two dimensions the third number is the radius, not z, so z is set to 0.
        path.push_back({{point.x, point.y, dimensions == 3 ? point.z : 0}, point[dimensions]});
    }
    return path;
}

int read_sides(const ModelElement& element, float radius) {
    // Gives an even number from 6 to 18 that grows with the radius: 0.5 makes 5.95, cut to 5, so
    // 10 sides. A "sides" attribute overrides it.
    const int by_size = 2 * static_cast<int>(std::clamp(3.2f + radius * 5.5f, 3.0f, 9.0f));
    return read_count(element, "sides", 3, by_size);
}

MeshData read_patch(const ModelElement& element, float scale) {
    constexpr float ring_width = 0.21f;
    std::vector<Vec2> outline;
    if (element.has("points")) {
        outline = read_outline(element);
    } else {
        const std::vector<float> radii = element.numbers("r", element.text("r"));
        if (radii.empty() || radii.size() > 2) {
            element.refuse("\"r\" needs one number or two");
        }
        // With one number, front and back are the same, which makes a circle.
        outline = shapes::ellipse({radii.front(), radii.back()},
                                  read_sides(element, 4 * radii.back() * scale));
    }
    // A trial patch with a single ring is built just to measure the outline.
    const Vec3 size = shapes::patch(outline, 1).bounds.size() * scale;
    // A quarter of width plus height is the average half-width. A patch of 1 by 1 gives 0.5 /
    // 0.21, cut to 2, so 3 rings; the result is from 1 to 4. The inner rings let `add_painted`
    // bend a wide patch around a sphere.
    return shapes::patch(outline,
                         std::min(static_cast<int>((size.x + size.y) / 4 / ring_width), 3) + 1);
}

}  // namespace

int read_count(const ModelElement& element, std::string_view attribute, int least, int otherwise) {
    constexpr int most = 256;
    const float count = element.number(attribute, static_cast<float>(otherwise));
    // Fractions are refused, not rounded. The default passes the same test as a written value.
    if (count < least || count > most || count != std::floor(count)) {
        element.refuse(
            fmt::format("\"{}\" is a whole number from {} to {}", attribute, least, most));
    }
    return static_cast<int>(count);
}

MeshData read_shape(const ModelElement& element, float scale) {
    const std::string& shape = element.name;
    // Sides follow the size the shape will have once placed, so a small shape scaled up is as
    // smooth as one written large.
    const auto sides = [&](float radius) { return read_sides(element, radius * scale); };
    if (shape == "Box") {
        return element.has("round")
                   ? shapes::rounded_box(element.vector("size"), element.number("round"))
                   : shapes::box(element.vector("size"));
    }
    if (shape == "Sphere") {
        const Vec3 radii = element.vector("r");
        return shapes::sphere(radii, sides((radii.x + radii.y + radii.z) / 3));
    }
    if (shape == "Cylinder" || shape == "Cone" || shape == "Capsule") {
        const auto build = shape == "Cylinder" ? shapes::cylinder
                           : shape == "Cone"   ? shapes::cone
                                               : shapes::capsule;
        return build(element.number("r"), element.number("height"), sides(element.number("r")));
    }
    if (shape == "Torus") {
        const float radius = element.number("r");
        return shapes::torus(radius, element.number("tube"), sides(1.5f * radius));
    }
    if (shape == "Lathe") {
        const std::vector<Vec2> profile = read_outline(element);
        // The widest point of the profile sets the sides for its whole height. `max` needs a list
        // that is not empty, which `read_points` ensures by refusing fewer than two points.
        return shapes::lathe(profile, sides(std::ranges::max(profile, {}, &Vec2::x).x));
    }
    if (shape == "Extrude") {
        return shapes::extrusion(read_outline(element), element.number("depth"),
                                 element.number("bevel", 0));
    }
    if (shape == "Tube") {
        const auto path = read_path(element, 3);
        return shapes::tube(path,
                            sides(std::ranges::max(path, {}, &shapes::PathPoint::radius).radius));
    }
    if (shape == "Patch") {
        return read_patch(element, scale);
    }
    if (shape == "Stroke") {
        return shapes::stroke(read_path(element, 2));
    }
    // A misspelt element name ends up here too, as `read_copy` passes on whatever is neither a
    // part nor a group. `refuse` does not return, so no mesh is needed.
    element.refuse(fmt::format("there is no shape <{}>", shape));
}

}  // namespace platform
