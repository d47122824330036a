/*
 * Joins meshes and works out from their triangles what drawing needs besides: runs of faces that
 * shade alike, and an outline of shared corners and sides. `append` gathers vertices, indices and
 * bounds but leaves runs and outline alone, so `find_shading` and `find_outline` belong after the
 * last `append`. Each of these two starts its result afresh and can be called again. Indices are
 * taken three to a triangle throughout, and the order of the three tells which side is the front.
 */
#include "platform/models/mesh.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace platform {

void MeshBounds::add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

// `other` must be a different mesh, since the loop over its vertices runs while this one's grow.
// The matrix must have an inverse, so a scale of 0 along an axis will not do.
void MeshData::append(const MeshData& other, const Matrix& matrix) {
    // Under an uneven scale the matrix itself would tilt normals off their surface. With x
    // doubled, a slope's normal (1, 1, 0) must lean to (0.5, 1, 0), not to (2, 1, 0).
    const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3{matrix}));
    const auto turned = [&](Vec3 normal) {
        const float length = glm::length(normal);
        // Only the direction changes and the length is kept. A zero normal stays zero, which
        // `find_outline` takes as a corner without an outline, whereas normalizing it would give
        // no number.
        return length > 0 ? glm::normalize(normal_matrix * normal) * length : normal;
    };
    // The other mesh's indices count from its own first vertex: with 24 vertices here already, its
    // 5 becomes 29.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (MeshVertex vertex : other.vertices) {
        vertex.position = matrix * glm::vec4{vertex.position, 1};
        vertex.normal = turned(vertex.normal);
        vertex.outline_normal = turned(vertex.outline_normal);
        bounds.add(vertex.position);
        vertices.push_back(vertex);
    }
    // A mirroring matrix turns triangles inside out, so their corners are taken in reverse to keep
    // the front in front.
    const bool mirrored = glm::determinant(normal_matrix) < 0;
    for (std::size_t triangle = 0; triangle < other.indices.size(); triangle += 3) {
        for (const int corner : {0, 1, 2}) {
            indices.push_back(first + other.indices[triangle + (mirrored ? 2 - corner : corner)]);
        }
    }
}

// Cuts the indices into runs in three steps: neighbouring triangles that are alike are gathered,
// flat runs too short to be worth it are merged into their surroundings, and what remains is split
// by size. Triangles are never reordered, so the runs follow one another without gaps.
void MeshData::find_shading() {
    constexpr std::uint32_t shortest_flat_run = 3 * 16;
    constexpr float same_normal = 1e-5f;
    constexpr float same_plane = 1e-4f;
    const auto corner = [this](std::size_t first, std::size_t index) -> const MeshVertex& {
        return vertices[indices[first + index]];
    };
    const auto is_plain = [&](std::size_t first) {
        return std::ranges::all_of(std::array{0, 1, 2}, [&](int index) {
            const MeshVertex& at = corner(first, index);
            return at.glow == 0 && at.rgba[3] == 255;
        });
    };
    // Flat means that the three normals agree with each other and with the triangle's own plane,
    // on its front side. The check for length comes before `normalize`, as a triangle without area
    // has no plane.
    const auto is_flat = [&](std::size_t first) {
        const Vec3 across = glm::cross(corner(first, 1).position - corner(first, 0).position,
                                       corner(first, 2).position - corner(first, 0).position);
        const Vec3& normal = corner(first, 0).normal;
        return glm::distance(normal, corner(first, 1).normal) < same_normal &&
               glm::distance(normal, corner(first, 2).normal) < same_normal &&
               glm::length(across) > 0 &&
               glm::distance(normal, glm::normalize(across)) < same_plane;
    };
    std::vector<FaceRun> alike;
    const auto add = [&alike](FaceRun run) {
        // A flat run under 16 triangles counts as not flat and so joins its neighbours: 60 indices
        // not flat, 12 flat and 90 not flat end as one run of 162. Adding the counts is enough, as
        // runs arrive in order and touch.
        run.flat = run.flat && run.count >= shortest_flat_run;
        if (!alike.empty() && alike.back().flat == run.flat) {
            alike.back().count += run.count;
        } else {
            alike.push_back(run);
        }
    };
    FaceRun run;
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const bool flat = is_plain(first) && is_flat(first);
        if (run.count > 0 && flat != run.flat) {
            add(run);
            run = {.first = static_cast<std::uint32_t>(first)};
        }
        run.flat = flat;
        run.count += 3;
    }
    // The loop adds a run only when the next kind begins, so the last is still to be added.
    if (run.count > 0) {
        add(run);
    }
    // Lamps reach a few metres.
    constexpr float widest_run = 4;
    runs.clear();
    for (const FaceRun& whole : alike) {
        FaceRun part = whole;
        // Keeps the start and the flatness of the whole run; triangles are then counted in again
        // one at a time.
        part.count = 0;
        for (std::uint32_t first = whole.first; first < whole.first + whole.count; first += 3) {
            MeshBounds grown = part.bounds;
            for (const int index : {0, 1, 2}) {
                grown.add(corner(first, index).position);
            }
            const Vec3 size = grown.size();
            // Tries the box with the triangle in it first. If that is wider than 4 along an axis,
            // the part closes without the triangle, which begins the next one. A part with no
            // triangle yet takes it whatever its size, so a single huge triangle makes a run of
            // its own.
            if (part.count > 0 && std::max({size.x, size.y, size.z}) > widest_run) {
                runs.push_back(part);
                part.first = first;
                part.count = 0;
                grown = {};
                for (const int index : {0, 1, 2}) {
                    grown.add(corner(first, index).position);
                }
            }
            part.bounds = grown;
            part.count += 3;
        }
        runs.push_back(part);
    }
}

// Vertices at one position become one place, even where their normals or colours differ, so that
// triangles can be seen to share a side. The outline ends up either whole or empty: it is given up
// as soon as one side does not pair.
void MeshData::find_outline() {
    outline = {};
    // Places are shared by sorting the outlined corners by where they lie, which a corner of no
    // number would leave in no order.
    const auto outlined = [this](std::uint32_t vertex) {
        const Vec3& at = vertices[vertex].position;
        return vertices[vertex].outline_normal != Vec3{0} && std::isfinite(at.x) &&
               std::isfinite(at.y) && std::isfinite(at.z);
    };
    const auto before = [this](std::uint32_t one, std::uint32_t other) {
        const Vec3& a = vertices[one].position;
        const Vec3& b = vertices[other].position;
        return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
    };
    std::vector<std::uint32_t> order;
    for (std::uint32_t vertex = 0; vertex < vertices.size(); ++vertex) {
        if (outlined(vertex)) {
            order.push_back(vertex);
        }
    }
    std::ranges::sort(order, before);
    constexpr std::uint32_t no_place = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> place_of(vertices.size(), no_place);
    for (std::size_t index = 0; index < order.size(); ++index) {
        const MeshVertex& vertex = vertices[order[index]];
        // Equal positions lie next to each other after sorting, so a new place starts only where
        // the position changes. Only exact equality counts; corners a hair apart stay separate
        // places.
        if (index == 0 || before(order[index - 1], order[index])) {
            // Two corners for each place, alike but for the last value: place 3 owns corners 6 and
            // 7. Hence the halving of the size below.
            outline.corners.push_back({vertex.position, vertex.outline_normal, 0});
            outline.corners.push_back({vertex.position, vertex.outline_normal, 1});
        }
        place_of[order[index]] = static_cast<std::uint32_t>(outline.corners.size() / 2 - 1);
    }

    // Each side as each of its triangles runs along it, found by sorting.
    struct Half {
        // The side's two places, the smaller first, so that both triangles along it name it alike;
        // `forward` tells whether the triangle runs from low to high.
        std::uint32_t low = 0;
        std::uint32_t high = 0;
        bool forward = false;
        std::uint32_t triangle = 0;
    };
    std::vector<Half> halves;
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const std::array places{place_of[indices[first]], place_of[indices[first + 1]],
                                place_of[indices[first + 2]]};
        // A triangle squeezed to a line has two halves of one side, which cancel.
        if (std::ranges::find(places, no_place) != places.end() || places[0] == places[1] ||
            places[1] == places[2] || places[2] == places[0]) {
            continue;
        }
        // Counts only the triangles kept, so it can differ from the triangle's position among the
        // mesh's indices.
        const auto triangle = static_cast<std::uint32_t>(outline.triangles.size());
        outline.triangles.push_back(places);
        for (const int corner : {0, 1, 2}) {
            const std::uint32_t from = places[corner];
            const std::uint32_t to = places[(corner + 1) % 3];
            // Places 5, 2, 7 give 2 to 5 backward, 2 to 7 forward and 5 to 7 backward.
            halves.push_back({std::min(from, to), std::max(from, to), from < to, triangle});
        }
    }
    // Brings the halves of a side together with the backward ones first, which the pairing below
    // relies on. The triangle comes last to settle ties, so that the same mesh gives the same
    // sides.
    std::ranges::sort(halves, [](const Half& one, const Half& other) {
        return std::tie(one.low, one.high, one.forward, one.triangle) <
               std::tie(other.low, other.high, other.forward, other.triangle);
    });
    // A side that some triangles run along one way and the others the other way joins them in
    // pairs; any other leaves the surface open.
    for (std::size_t start = 0; start < halves.size();) {
        std::size_t end = start;
        while (end < halves.size() && halves[end].low == halves[start].low &&
               halves[end].high == halves[start].high) {
            ++end;
        }
        const std::size_t backward = static_cast<std::size_t>(std::ranges::count(
            halves.begin() + static_cast<std::ptrdiff_t>(start),
            halves.begin() + static_cast<std::ptrdiff_t>(end), false, &Half::forward));
        // A side at the edge of a hole has a single half and fails here, as do two triangles that
        // run along a side the same way. Sides already found are dropped too.
        if (2 * backward != end - start) {
            outline = {};
            return;
        }
        for (std::size_t pair = 0; pair < backward; ++pair) {
            // The forward half of each pair comes first, then the backward one. With four
            // triangles at a side, `backward` is 2, and the halves pair as third with first and
            // fourth with second.
            outline.sides.push_back({halves[start].low, halves[start].high,
                                     halves[start + backward + pair].triangle,
                                     halves[start + pair].triangle});
        }
        start = end;
    }
}

std::array<std::uint8_t, 4> vertex_color(Color color) {
    const auto byte = [](float value) {
        // Clamped before the cast, since 1.5 would otherwise come to 383 and wrap round to 127.
        // Rounds to the nearest, so 0.5 gives 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace platform
