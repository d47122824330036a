/*
 * Rasterizes triangles on the processor into a grid of samples finer than the picture, each with a
 * colour and the nearness of what it shows. Drawing projects every triangle twice, as the shaded
 * body and as an inked hull around it, and the nearness test settles which is seen. Writing the
 * PNG averages the samples into texels. Nearness is kept between draws, so meshes drawn over the
 * same area hide one another.
 */
#include "bake/models/toon_painter.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

#include "platform/models/toon.h"
#include "platform/render/bitmap.h"
#include "platform/render/text.h"

namespace bake {
namespace {

using namespace platform;

// Nine samples a texel: a picture of 384 by 384 holds 1,327,104 of them.
constexpr int samples_a_side = 3;
/// Lets the body win wherever its hull is no nearer.
constexpr float hull_setback = 0.001f;

Vec3 rgb(Color color) {
    return {color.r, color.g, color.b};
}

Color shade(const std::array<const MeshVertex*, 3>& corners, Vec3 weights) {
    Vec3 normal{0};
    Vec3 color{0};
    for (const int i : {0, 1, 2}) {
        const auto [red, green, blue, opacity] = corners[i]->rgba;
        normal += corners[i]->normal * weights[i];
        color += rgb(Color::bytes(red, green, blue)) * weights[i];
    }
    normal = glm::normalize(normal);
    // A hard step between two tones, not a gradient.
    Vec3 lit = glm::dot(normal, toon::to_lamp) < toon::shade_edge ? color * toon::shade : color;
    if (glm::dot(normal, toon::to_glint) > toon::glint_edge) {
        // Bounded by the room left below 1: where lit and color are both 0.8, at most 0.2 is
        // added, before the strength scales it.
        lit += glm::min(color * 2.0f, 1.0f - lit) * toon::glint_strength;
    }
    // Glow leads back to the unshaded colour: 0 keeps the lighting and 1 ignores it. The first
    // corner speaks for the whole triangle.
    const Vec3 shown = glm::mix(lit, color, corners[0]->glow);
    return {shown.r, shown.g, shown.b};
}

// Twice the signed area, positive when the corners run clockwise in a picture whose y points down.
float area_of(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

ToonPainter::ToonPainter(int width, int height)
    : width_(width),
      height_(height),
      samples_(static_cast<std::size_t>(width) * height * samples_a_side * samples_a_side) {}

template <class Visit>
void ToonPainter::each_sample(Rect area, Visit visit) {
    // Clipping to the picture keeps the sample index below in range.
    area = area.intersection({{0, 0}, {width_, height_}});
    const glm::ivec2 first = area.min * float{samples_a_side};
    // Rounds outward, so samples that the area merely touches are visited too: 0.5 to 1.5 texels
    // covers samples 1 to 4.
    const glm::ivec2 end = glm::ceil(area.max * float{samples_a_side});
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            visit(samples_[y * width_ * samples_a_side + x],
                  (Vec2{x, y} + 0.5f) / float{samples_a_side});
        }
    }
}

void ToonPainter::fill(Rect area, Color color) {
    // Leaves nearness alone, so a backdrop cannot hide a mesh drawn after it.
    each_sample(area, [&](Sample& sample, Vec2) { sample.color = color; });
}

void ToonPainter::triangle(std::array<Vec3, 3> corners, Rect area, const Shader& shader) {
    const Vec2 a{corners[0]}, b{corners[1]}, c{corners[2]};
    const float whole = area_of(a, b, c);
    // Drops triangles that face away, and empty ones, which would divide by zero below.
    if (whole <= 0) {
        return;
    }
    const Vec3 nearnesses{corners[0].z, corners[1].z, corners[2].z};
    const Rect box{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
    each_sample(area.intersection(box), [&](Sample& sample, Vec2 point) {
        // Each corner's weight is the share of the area opposite it. The weights add up to 1, and
        // one turns negative outside its edge. For corners (0,0), (4,0), (0,4) the point (1,1)
        // gets 0.5, 0.25, 0.25.
        const Vec3 weights =
            Vec3{area_of(b, c, point), area_of(c, a, point), area_of(a, b, point)} / whole;
        const float nearness = glm::dot(weights, nearnesses);
        if (weights.x >= 0 && weights.y >= 0 && weights.z >= 0 && nearness > sample.nearness) {
            sample = {shader(weights), nearness};
        }
    });
}

void ToonPainter::draw(const MeshData& mesh, const Projection& projection, float outline,
                       Rect area) {
    const auto hull = [&](const MeshVertex* vertex) {
        const Vec2 across{vertex->outline_normal};
        const float weight = glm::length(vertex->outline_normal);
        // Gives full width while at least half of the normal lies across the view, and less as it
        // turns to the viewer: a share of 0.25 moves by half the width. The tiny floor avoids
        // dividing by zero.
        const Vec2 outward = across / std::max({glm::length(across), weight / 2, 1e-6f});
        return projection(vertex->position + Vec3{outward * weight * outline, hull_setback});
    };
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const MeshVertex* a = &mesh.vertices[mesh.indices[first]];
        const MeshVertex* b = &mesh.vertices[mesh.indices[first + 1]];
        const MeshVertex* c = &mesh.vertices[mesh.indices[first + 2]];
        triangle({projection(a->position), projection(b->position), projection(c->position)}, area,
                 [&](Vec3 weights) {
                     return shade({a, b, c}, weights);
                 });
        // The reversed corners keep just the hull's far side, so ink shows around the body and not
        // over it.
        triangle({hull(c), hull(b), hull(a)}, area, [](Vec3) { return ink; });
    }
}

void ToonPainter::write_png(const std::filesystem::path& file) const {
    std::vector<glm::vec4> sums(static_cast<std::size_t>(width_) * height_, glm::vec4{0});
    const int row = width_ * samples_a_side;
    for (int i = 0; i < std::ssize(samples_); ++i) {
        const Color color = samples_[i].color;
        // Colours are weighted by opacity, so clear samples do not darken an edge. With a width of
        // 4, sample 40 is in sample row 3, column 4, and so goes to texel 5.
        sums[i / row / samples_a_side * width_ + i % row / samples_a_side] +=
            glm::vec4{rgb(color) * color.a, color.a};
    }
    Bitmap bitmap{width_, height_};
    std::ranges::transform(sums, bitmap.pixels.begin(), [](glm::vec4 sum) {
        // Undoes the weighting: 3 opaque red samples of 9 give pure red at a third of the opacity.
        const Vec3 color = sum.a > 0 ? Vec3{sum} / sum.a : Vec3{0};
        return Pixel::of({color.r, color.g, color.b, sum.a / (samples_a_side * samples_a_side)});
    });
    bitmap.write_png(file);
}

}  // namespace bake
