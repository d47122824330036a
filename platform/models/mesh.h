#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/math.h"

namespace platform {

/// An upright box around some points; empty until the first is added.
struct MeshBounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool empty() const { return max.x < min.x; }
    Vec3 size() const { return max - min; }
    Vec3 centre() const { return (min + max) / 2.0f; }
    void add(Vec3 point);
};

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0};
    /// Where the outline's hull grows, the same for all vertices in one place. Its length scales
    /// the outline's width, so it is zero on painted details, which have none.
    Vec3 outline_normal{0};
    std::array<std::uint8_t, 4> rgba{255, 255, 255, 255};
    /// From 0, shaded by the light, to 1, shown in its plain colour.
    float glow = 0;
};

/// Consecutive triangles of a mesh, as indices.
struct FaceRun {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    MeshBounds bounds;
    /// Each triangle's corners share the normal of its plane, and none glows or lets light through.
    bool flat = false;
};

/// A place on an outlined surface, twice: on the surface (`outer` 0) and where the outline grows to
/// (`outer` 1).
struct OutlineCorner {
    Vec3 position{0};
    Vec3 outline_normal{0};
    float outer = 0;
};

/// A side of the outlined surface and the triangles on either side of it, by their places in
/// `MeshOutline`. It shows as a strip of outline when one triangle faces the viewer and the other
/// does not.
struct OutlineSide {
    std::uint32_t from = 0;
    std::uint32_t to = 0;
    std::uint32_t left = 0;
    std::uint32_t right = 0;
};

/// The outlined triangles of a mesh, joined where they share places. Empty unless they close up
/// around a volume, as only then can the outline be drawn along the edges of the figure alone.
struct MeshOutline {
    /// Two for each place: `corners[2 * place]` on the surface, the next where the outline grows.
    std::vector<OutlineCorner> corners;
    /// Each triangle's three places.
    std::vector<std::array<std::uint32_t, 3>> triangles;
    std::vector<OutlineSide> sides;

    bool empty() const { return sides.empty(); }
};

/// Triangles. The front of one is the side from which its corners run clockwise, which is the
/// side that cross(b - a, c - a) points to.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    MeshBounds bounds;
    /// All the triangles in order, split where they change between flat and not, and wherever a
    /// run grows too wide for the lamps that reach it to be told apart. Empty until
    /// `find_shading` is called, which the mesh's maker does once it is complete.
    std::vector<FaceRun> runs;
    /// Empty until `find_outline` is called, which the mesh's maker also does.
    MeshOutline outline;

    bool empty() const { return indices.empty(); }
    std::size_t triangle_count() const { return indices.size() / 3; }

    /// Adds a copy of `other` moved by `matrix`. A matrix that mirrors keeps the fronts outside.
    void append(const MeshData& other, const Matrix& matrix = Matrix{1});

    /// Fills `runs`. A flat run shorter than is worth a draw of its own counts as curved.
    void find_shading();
    /// Fills `outline`, from the triangles whose corners all have an outline normal.
    void find_outline();
};

std::array<std::uint8_t, 4> vertex_color(Color color);

}  // namespace platform
