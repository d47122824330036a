#pragma once

#include <span>

#include "platform/models/mesh.h"

/// Builders of white meshes. Solids are centred on the origin, and round ones turn about y.
namespace platform::shapes {

/// A place along a tube or stroke, and half its width there.
struct PathPoint {
    Vec3 position{0};
    float radius = 0;
};

MeshData box(Vec3 size);
MeshData rounded_box(Vec3 size, float radius);
MeshData sphere(Vec3 radii, int sides);
MeshData cylinder(float radius, float height, int sides);
MeshData cone(float radius, float height, int sides);
/// `height` includes the two round ends.
MeshData capsule(float radius, float height, int sides);
MeshData torus(float radius, float tube_radius, int sides);

/// Spins a profile of (radius, y) points. An open profile is capped at both ends.
MeshData lathe(std::span<const Vec2> profile, int sides);

/// An outline in the xy plane, `depth` thick. With a bevel its rim is a sharp edge that wide.
MeshData extrusion(std::span<const Vec2> outline, float depth, float bevel);

MeshData tube(std::span<const PathPoint> path, int sides);

/// A sheet facing -z, in `rings` rings so that it can be bent. Every point of the outline must be
/// in sight of its middle.
MeshData patch(std::span<const Vec2> outline, int rings);

/// A brush stroke in the xy plane, facing -z.
MeshData stroke(std::span<const PathPoint> path);

std::vector<Vec2> ellipse(Vec2 radii, int sides);

/// The same mesh with every face lit flat, like a cut gem.
MeshData faceted(const MeshData& mesh);

}  // namespace platform::shapes
