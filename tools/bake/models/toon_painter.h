#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/models/mesh.h"

namespace bake {

/// Takes a point in front of the viewer to (texels right, texels down, nearness). Nearness must
/// vary linearly over the picture: -z without perspective, 1 / z with it.
using Projection = std::function<platform::Vec3(platform::Vec3)>;

/// Draws toon-shaded, outlined meshes with no graphics context.
class ToonPainter {
public:
    ToonPainter(int width, int height);

    void fill(platform::Rect area, platform::Color color);

    /// Draws within `area` only. `outline` is the outline's width in the mesh's units.
    void draw(const platform::MeshData& mesh, const Projection& projection, float outline,
              platform::Rect area);

    void write_png(const std::filesystem::path& file) const;

private:
    struct Sample {
        platform::Color color{0, 0, 0, 0};
        float nearness = std::numeric_limits<float>::lowest();
    };
    using Shader = std::function<platform::Color(platform::Vec3 weights)>;

    /// Fills the triangle if its corners run clockwise.
    void triangle(std::array<platform::Vec3, 3> corners, platform::Rect area, const Shader& shader);

    template <class Visit>
    void each_sample(platform::Rect area, Visit visit);

    int width_;
    int height_;
    std::vector<Sample> samples_;
};

}  // namespace bake
