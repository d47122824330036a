/*
 * Turns sizes, outlines and paths into triangle meshes. Most builders describe their shape as
 * rings of points with equal counts, which Surface joins into a skin; sphere, cylinder, cone,
 * capsule and torus get there by way of lathe(), and box by way of extrusion(). A Surface is
 * filled first and then finished once, by solid() for closed shapes or sheet() for flat ones.
 * Finishing settles which way the faces look, then welds corners and works out two normals for
 * each vertex, one for light and one for the outline.
 */
#include "platform/models/shapes.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <numeric>
#include <span>

namespace platform::shapes {
namespace {

// Guards against dividing by nearly nothing, and serves rounded_box() as a rise too small to see
// that still has a sign.
constexpr float tiny = 1e-9f;
constexpr float full_turn = glm::two_pi<float>();

using Ring = std::vector<Vec3>;

/// Collects loose triangles, then works out their normals and shares their vertices.
class Surface {
public:
    /// Faces of different groups never blend their normals.
    void triangle(Vec3 a, Vec3 b, Vec3 c, int group = 0) {
        // The length of this cross product is twice the triangle's area. Rings that collapse to a
        // point yield triangles without area, and these are dropped here, as they have no normal
        // to give. Builders rely on that for tips and caps.
        const Vec3 across = glm::cross(b - a, c - a);
        if (glm::length(across) > tiny) {
            faces_.push_back({{a, b, c}, glm::normalize(across), group});
        }
    }

    /// Joins each ring to the next.
    void skin(const std::vector<Ring>& rings) {
        // Every ring must have as many points as the one before it, since point i is joined to
        // point i. Fewer than two rings add nothing.
        for (std::size_t row = 1; row < rings.size(); ++row) {
            const Ring& from = rings[row - 1];
            const Ring& to = rings[row];
            for (std::size_t i = 0; i < from.size(); ++i) {
                // The last point joins back to the first, so rings must not repeat their first
                // point: of 4 points, number 3 is followed by 0.
                const std::size_t next = (i + 1) % from.size();
                triangle(from[i], to[i], to[next]);
                triangle(from[i], to[next], from[next]);
            }
        }
    }

    /// For a closed surface, whichever way round it was drawn.
    MeshData solid() {
        // Each term is six times the signed volume between a face and the origin. Over a closed
        // surface the sum is positive when the faces look outward. All faces are turned or none,
        // so a builder must wind its faces consistently.
        float volume = 0;
        for (const Face& face : faces_) {
            volume += glm::dot(face.corners[0], glm::cross(face.corners[1], face.corners[2]));
        }
        for (Face& face : faces_) {
            if (volume < 0) {
                face.flip();
            }
        }
        return mesh();
    }

    /// For a flat surface, which gets no outline.
    MeshData sheet() {
        // Here each face is turned by itself, because a sheet encloses no volume to judge by.
        for (Face& face : faces_) {
            if (face.normal.z > 0) {
                face.flip();
            }
        }
        MeshData result = mesh();
        // mesh() fills in the outline normals, so they can only be cleared after it.
        for (MeshVertex& vertex : result.vertices) {
            vertex.outline_normal = Vec3{0};
        }
        return result;
    }

private:
    struct Face {
        std::array<Vec3, 3> corners;
        Vec3 normal;
        int group;

        // Swapping two corners reverses the winding, and the stored normal has to turn with it or
        // the two would disagree.
        void flip() {
            std::swap(corners[0], corners[2]);
            normal = -normal;
        }
        // The angle between the two edges at a corner, in radians. Rounding can push the cosine
        // past 1, where acos has no answer. Stopping just below 1 also leaves the thinnest needle
        // a weight of about 0.0014 instead of 0.
        float angle(int corner) const {
            const Vec3 one = glm::normalize(corners[(corner + 1) % 3] - corners[corner]);
            const Vec3 other = glm::normalize(corners[(corner + 2) % 3] - corners[corner]);
            return std::acos(std::clamp(glm::dot(one, other), -1.0f, 0.999999f));
        }
    };
    // Points into faces_, which must not grow while touches are in use.
    struct Touch {
        const Face* face;
        float angle;
    };
    using Place = std::array<long, 3>;

    // Snaps to a grid of 1/8192, so that points which differ only by rounding compare as equal:
    // 0.5 becomes 4096. mesh() uses it for normals as well as positions.
    static Place place(Vec3 point) {
        constexpr float steps = 8192;
        return {std::lround(point.x * steps), std::lround(point.y * steps),
                std::lround(point.z * steps)};
    }

    // The outline normal sums every face at the place, so that all corners there move together and
    // the outline does not split at hard edges. The light normal takes only faces of the same
    // group that turn less than about 74 degrees from this one. Weighting by angle keeps a flat
    // side from counting more because it was cut into more triangles.
    static MeshVertex vertex_at(Vec3 point, const Face& face, std::span<const Touch> touches) {
        // The cosine of about 74 degrees. Box sides, at cosine 0, stay sharp, while a ring of five
        // sides, at 72 degrees and cosine 0.31, still looks round.
        constexpr float crease_cosine = 0.28f;
        MeshVertex vertex{point};
        for (const auto& [other, angle] : touches) {
            vertex.outline_normal += other->normal * angle;
            if (other->group == face.group &&
                glm::dot(other->normal, face.normal) > crease_cosine) {
                vertex.normal += other->normal * angle;
            }
        }
        // The face is among its own touches, and whatever else was added leans its way, so this
        // sum cannot be zero.
        vertex.normal = glm::normalize(vertex.normal);
        // Opposite faces can cancel out here, hence the least divisor.
        vertex.outline_normal /= std::max(glm::length(vertex.outline_normal), tiny);
        return vertex;
    }

    // Works in three passes: sort the corners by place, gather the faces that touch each place,
    // then walk the faces in their own order and emit vertices and indices.
    MeshData mesh() const {
        // Each face's corners, gathered by place: those at one place lie side by side, in the order
        // of the faces, so that each sum below is taken in the same order.
        struct Corner {
            Place place;
            std::uint32_t number;  // three to a face
        };
        std::vector<Corner> corners;
        corners.reserve(faces_.size() * 3);
        for (std::uint32_t number = 0; number < faces_.size() * 3; ++number) {
            // Corner number 7 is corner 1 of face 2.
            corners.push_back({place(faces_[number / 3].corners[number % 3]), number});
        }
        std::ranges::sort(corners, [](const Corner& one, const Corner& other) {
            for (int axis = 0; axis < 3; ++axis) {
                if (one.place[axis] != other.place[axis]) {
                    return one.place[axis] < other.place[axis];
                }
            }
            // The sort does not keep equal elements in order by itself, and float sums depend on
            // the order of their terms.
            return one.number < other.number;
        });

        // The faces that touch each place, and for each corner where its place's run begins.
        struct Run {
            std::uint32_t first = 0;
            std::uint32_t count = 0;
        };
        std::vector<Touch> touches;
        touches.reserve(corners.size());
        std::vector<Run> run_of(corners.size());
        for (std::size_t first = 0; first < corners.size();) {
            std::size_t end = first;
            while (end < corners.size() && corners[end].place == corners[first].place) {
                const Face& face = faces_[corners[end].number / 3];
                touches.push_back({&face, face.angle(static_cast<int>(corners[end].number % 3))});
                ++end;
            }
            for (std::size_t i = first; i < end; ++i) {
                // Stored under the corner's number, not its sorted position, because the last pass
                // goes face by face.
                run_of[corners[i].number] = {static_cast<std::uint32_t>(first),
                                             static_cast<std::uint32_t>(end - first)};
            }
            first = end;
        }

        // Corners at one place share a vertex where their normals agree; vertices are numbered in
        // the order in which they are first met. A place's run of corners has room for as many
        // vertices as it has corners.
        struct Shared {
            Place normal;
            std::uint32_t index;
        };
        MeshData result;
        std::vector<Shared> shared(corners.size());
        std::vector<std::uint32_t> shared_count(corners.size());
        for (std::uint32_t number = 0; number < faces_.size() * 3; ++number) {
            const Face& face = faces_[number / 3];
            const Vec3 point = face.corners[number % 3];
            const Run run = run_of[number];
            const MeshVertex vertex =
                vertex_at(point, face, std::span{touches}.subspan(run.first, run.count));
            // Only the slots filled so far. The count for a place is kept at the index where its
            // run begins.
            const std::span here = std::span{shared}.subspan(run.first, shared_count[run.first]);
            // Comparing the light normals is enough: corners at one place sum the same touches in
            // the same order, so their outline normals already match.
            const Place normal = place(vertex.normal);
            const auto found = std::ranges::find(here, normal, &Shared::normal);
            if (found != here.end()) {
                result.indices.push_back(found->index);
                continue;
            }
            const auto index = static_cast<std::uint32_t>(result.vertices.size());
            shared[run.first + shared_count[run.first]++] = {normal, index};
            result.vertices.push_back(vertex);
            result.bounds.add(point);
            result.indices.push_back(index);
        }
        return result;
    }

    // Their order decides how vertices and indices are numbered.
    std::vector<Face> faces_;
};

// Takes whole turns, not radians: 0.25 gives (0, 1).
Vec2 on_circle(float turns) {
    return {std::cos(turns * full_turn), std::sin(turns * full_turn)};
}

// Positive when b lies anticlockwise of a: (1, 0) and (0, 1) give 1.
float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Repeated neighbours and a closing copy of the first point are removed, because inset() cannot
// take a direction from an edge without length. The sum is twice the signed area, so a negative
// one means a clockwise outline.
std::vector<Vec2> anticlockwise(std::span<const Vec2> outline) {
    std::vector<Vec2> points{outline.begin(), outline.end()};
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() > 1 && points.front() == points.back()) {
        points.pop_back();
    }
    float area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        area += cross(points[i], points[(i + 1) % points.size()]);
    }
    if (area < 0) {
        std::ranges::reverse(points);
    }
    return points;
}

/// Cuts an anticlockwise outline into triangles, one ear at a time.
std::vector<std::array<Vec2, 3>> triangulate(std::vector<Vec2> points) {
    std::vector<std::array<Vec2, 3>> triangles;
    const auto corner = [&](std::size_t i) {
        return std::array{points[(i + points.size() - 1) % points.size()], points[i],
                          points[(i + 1) % points.size()]};
    };
    const auto is_ear = [&](const std::array<Vec2, 3>& ear) {
        const auto covers = [&](Vec2 point) {
            // The ear's own corners are among the points and would count as covered, since the
            // tests below include the edges. Other points at the same spot are passed over too.
            return std::ranges::count(ear, point) == 0 &&
                   cross(ear[1] - ear[0], point - ear[0]) >= 0 &&
                   cross(ear[2] - ear[1], point - ear[1]) >= 0 &&
                   cross(ear[0] - ear[2], point - ear[2]) >= 0;
        };
        return cross(ear[1] - ear[0], ear[2] - ear[1]) > 0 && std::ranges::none_of(points, covers);
    };
    while (points.size() >= 3) {
        std::size_t i = 0;
        // When no corner passes, the search stops at the last one and that is cut off. So every
        // round removes a point and the loop ends, with n points giving n - 2 triangles.
        while (i + 1 < points.size() && !is_ear(corner(i))) {
            ++i;
        }
        triangles.push_back(corner(i));
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return triangles;
}

// Moves each corner so that both its edges shift inward by the distance. Inward is to the left of
// the edges, so the outline must be anticlockwise, without repeated neighbours.
std::vector<Vec2> inset(const std::vector<Vec2>& points, float distance) {
    constexpr float sharpest = 0.12f;  // keeps a needle's tip from shooting through the shape
    std::vector<Vec2> result;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 in = glm::normalize(points[i] - points[(i + points.size() - 1) % points.size()]);
        const Vec2 out = glm::normalize(points[(i + 1) % points.size()] - points[i]);
        // Edges along (1, 0) and (0, 1) give (1, 1) / 1, which turned left is (-1, 1): one
        // distance in from each edge. The floor also prevents a division by zero where the outline
        // doubles back.
        const Vec2 along = (in + out) / std::max(1 + glm::dot(in, out), sharpest);
        result.push_back(points[i] + Vec2{-along.y, along.x} * distance);
    }
    return result;
}

Ring at_depth(std::span<const Vec2> points, float z) {
    Ring ring;
    for (const Vec2 point : points) {
        ring.emplace_back(point, z);
    }
    return ring;
}

// Looks from the point before to the point after, or to the point itself at either end. The path
// needs two points or more, and the two compared must differ.
Vec3 direction_at(std::span<const PathPoint> path, std::size_t i) {
    return glm::normalize(path[std::min(i + 1, path.size() - 1)].position -
                          path[i == 0 ? 0 : i - 1].position);
}

}  // namespace

MeshData box(Vec3 size) {
    const Vec2 half = Vec2{size} / 2.0f;
    return extrusion(std::array{half, Vec2{-half.x, half.y}, -half, Vec2{half.x, -half.y}}, size.z,
                     0);
}

MeshData rounded_box(Vec3 size, float radius) {
    // The box that remains when the radius is taken off every side. It stops at 0, so a radius
    // above half a side makes the result larger than the size asked for.
    const Vec3 core = glm::max(size / 2.0f - radius, 0.0f);
    std::vector<Ring> rings;
    // Each level is a reach outward and a rise, in radii.
    for (const Vec2 level :
         {Vec2{0, -1}, {0.7f, -0.7f}, {1, -tiny}, {1, tiny}, {0.7f, 0.7f}, {0, 1}}) {
        Ring& ring = rings.emplace_back();
        for (const int quarter : {0, 1, 2, 3}) {
            // The middle of each quarter turn tells which corner of the core its three points
            // belong to: quarter 0 has signs (1, 1). Twelve points make a ring.
            const Vec2 corner = glm::sign(on_circle((quarter + 0.5f) / 4)) * Vec2{core.x, core.z};
            for (const float step : {0.0f, 0.5f, 1.0f}) {
                const Vec2 point = corner + on_circle((quarter + step) / 4) * level.x * radius;
                // The two levels of full reach differ only in the sign of their rise, which puts
                // one at the bottom of the core and one at the top, with the straight wall
                // between. A rise of exactly 0 would put both at the middle.
                ring.emplace_back(point.x, glm::sign(level.y) * core.y + level.y * radius, point.y);
            }
        }
    }
    // A ring of copies of one point. Joined to the real ring it makes a fan, which covers the flat
    // end because the ring is convex.
    const auto cap = [](const Ring& ring) { return Ring(ring.size(), ring.front()); };
    rings.insert(rings.begin(), cap(rings.front()));
    rings.push_back(cap(rings.back()));
    Surface surface;
    surface.skin(rings);
    return surface.solid();
}

MeshData sphere(Vec3 radii, int sides) {
    // With 8 sides there are 5 bands, and the profile has 6 points from pole to pole.
    const int bands = sides / 2 + 1;
    // The poles are written out because a rounded cosine would leave them slightly off the axis.
    std::vector<Vec2> profile{{0, -1}};
    for (int band = 1; band < bands; ++band) {
        profile.push_back(on_circle(0.5f * band / bands - 0.25f));
    }
    profile.emplace_back(0, 1);
    MeshData mesh;
    mesh.append(lathe(profile, sides), glm::scale(Matrix{1}, radii));
    return mesh;
}

MeshData cylinder(float radius, float height, int sides) {
    return lathe(std::array{Vec2{radius, -height / 2}, Vec2{radius, height / 2}}, sides);
}

MeshData cone(float radius, float height, int sides) {
    return lathe(std::array{Vec2{radius, -height / 2}, Vec2{0, height / 2}}, sides);
}

MeshData capsule(float radius, float height, int sides) {
    const float top = height / 2;
    // At 45 degrees round the end, a point lies about 0.7 of the radius out and 0.7 up from the
    // waist. Radius 0.5 and height 2 give a top of 1, a shoulder of 0.85 and a waist of 0.5.
    const float shoulder = top - 0.3f * radius;
    // When the height is less than two radii the waists meet at 0 and the wall between them
    // vanishes.
    const float waist = std::max(top - radius, 0.0f);
    return lathe(std::array{Vec2{0, -top}, Vec2{0.7f * radius, -shoulder}, Vec2{radius, -waist},
                            Vec2{radius, waist}, Vec2{0.7f * radius, shoulder}, Vec2{0, top}},
                 sides);
}

MeshData torus(float radius, float tube_radius, int sides) {
    constexpr int tube_sides = 5;
    std::vector<Vec2> profile = ellipse(Vec2{tube_radius}, tube_sides);
    for (Vec2& point : profile) {
        point.x += radius;
    }
    // Repeating the first point tells lathe() that the profile is closed and needs no caps.
    profile.push_back(profile.front());
    return lathe(profile, sides);
}

// The profile must not be empty. If its ends differ, a point on the axis is added level with each
// end, and the rings of radius 0 that come of it close the shape.
MeshData lathe(std::span<const Vec2> profile, int sides) {
    std::vector<Vec2> points{profile.begin(), profile.end()};
    if (points.front() != points.back()) {
        points.insert(points.begin(), {0, points.front().y});
        points.emplace_back(0, points.back().y);
    }
    std::vector<Ring> rings;
    for (const Vec2 point : points) {
        Ring& ring = rings.emplace_back();
        for (const Vec2 around : ellipse(Vec2{point.x}, sides)) {
            // The first point of each ring lies towards -z.
            ring.emplace_back(around.y, point.y, -around.x);
        }
    }
    Surface surface;
    surface.skin(rings);
    return surface.solid();
}

MeshData extrusion(std::span<const Vec2> outline, float depth, float bevel) {
    constexpr int face_group = 1;
    const std::vector<Vec2> rim = anticlockwise(outline);
    // Fewer than three distinct points enclose nothing, and the result is an empty mesh.
    if (rim.size() < 3) {
        return {};
    }
    const std::vector<Vec2> face = inset(rim, bevel);
    const float half = depth / 2;
    std::vector<Ring> rings{at_depth(face, -half), at_depth(face, half)};
    if (bevel > 0) {
        // The full outline sits halfway through the depth, and both faces are drawn in from it by
        // the bevel.
        rings.insert(rings.begin() + 1, at_depth(rim, 0));
    }
    Surface surface;
    surface.skin(rings);
    for (const auto& [a, b, c] : triangulate(face)) {
        // The two faces are wound opposite ways, in step with the skin, so that solid() can turn
        // everything together. Their own group keeps them flat even beside a shallow bevel.
        surface.triangle({a, -half}, {b, -half}, {c, -half}, face_group);
        surface.triangle({c, half}, {b, half}, {a, half}, face_group);
    }
    return surface.solid();
}

MeshData tube(std::span<const PathPoint> path, int sides) {
    const Vec3 start = direction_at(path, 0);
    // Any start will do that is not nearly parallel to the path, so a path that sets out close to
    // the z axis starts from y.
    Vec3 across = std::abs(start.z) < 0.9f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
    // Both ends bulge a little, so that they look rounded.
    const auto tip = [&](std::size_t i, float outward) {
        return Ring(sides, path[i].position + direction_at(path, i) * path[i].radius * outward);
    };
    std::vector<Ring> rings{tip(0, -0.5f)};
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 along = direction_at(path, i);
        // Carries the last ring's direction onward, less the part that runs along the path, so
        // that the tube does not twist from ring to ring.
        across = glm::normalize(across - along * glm::dot(across, along));
        Ring& ring = rings.emplace_back();
        for (const Vec2 around : ellipse(Vec2{path[i].radius}, sides)) {
            ring.push_back(path[i].position + across * around.x +
                           glm::cross(along, across) * around.y);
        }
    }
    rings.push_back(tip(path.size() - 1, 0.5f));
    Surface surface;
    surface.skin(rings);
    return surface.solid();
}

MeshData patch(std::span<const Vec2> outline, int rings) {
    // The mean of the points, so the outline must not be empty.
    const Vec2 middle = std::accumulate(outline.begin(), outline.end(), Vec2{0}) /
                        static_cast<float>(outline.size());
    // Row 0 is the middle repeated and the last row is the outline. With 4 rings, row 1 lies a
    // quarter of the way out. There must be at least one ring.
    std::vector<Ring> rows(rings + 1);
    for (int row = 0; row <= rings; ++row) {
        for (const Vec2 point : outline) {
            rows[row].emplace_back(glm::mix(middle, point, static_cast<float>(row) / rings), 0);
        }
    }
    Surface surface;
    surface.skin(rows);
    return surface.sheet();
}

MeshData stroke(std::span<const PathPoint> path) {
    const auto side = [&](std::size_t i, float sign) {
        const Vec3 along = direction_at(path, i);
        // The direction turned a quarter in the xy plane. Any slope in z would narrow the stroke.
        return path[i].position + Vec3{-along.y, along.x, 0} * path[i].radius * sign;
    };
    Surface surface;
    // A path of fewer than two points gives an empty mesh.
    for (std::size_t i = 1; i < path.size(); ++i) {
        surface.triangle(side(i - 1, 1), side(i, 1), side(i, -1));
        surface.triangle(side(i - 1, 1), side(i, -1), side(i - 1, -1));
    }
    return surface.sheet();
}

// Runs anticlockwise from (radii.x, 0) and does not repeat the first point, as skin() closes rings
// itself.
std::vector<Vec2> ellipse(Vec2 radii, int sides) {
    std::vector<Vec2> points;
    points.reserve(sides);
    for (int side = 0; side < sides; ++side) {
        points.push_back(on_circle(static_cast<float>(side) / sides) * radii);
    }
    return points;
}

// Gives each triangle three vertices of its own, so there are as many vertices as indices. Only
// the light normal is replaced; the outline normal stays, which keeps the outline whole across the
// facets.
MeshData faceted(const MeshData& mesh) {
    MeshData result{.bounds = mesh.bounds};
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto corner = [&](int i) { return mesh.vertices[mesh.indices[first + i]]; };
        const Vec3 normal = glm::normalize(glm::cross(corner(1).position - corner(0).position,
                                                      corner(2).position - corner(0).position));
        for (const int i : {0, 1, 2}) {
            result.indices.push_back(static_cast<std::uint32_t>(result.vertices.size()));
            result.vertices.push_back(corner(i));
            result.vertices.back().normal = normal;
        }
    }
    return result;
}

}  // namespace platform::shapes
