#pragma once

#include <optional>
#include <span>

#include "platform/render/draw_list.h"
#include "platform/render/shader.h"

namespace platform {

/// Draws meshes in flat colour with one shade and one highlight, lit from the viewer's upper left
/// or by the scene's lights, inside a dark outline made from the back faces of a slightly swollen
/// copy.
class MeshPainter {
public:
    MeshPainter();

    /// The meshes are of one space, and so share their lighting. `pixel_scale` is the surface's
    /// pixels to one canvas pixel.
    void draw(std::span<const MeshItem* const> meshes, float pixel_scale);

private:
    /// A shader and the uniforms that bodies and hulls have in common.
    struct Pass {
        Pass(const char* vertex_source, const char* fragment_source);
        void draw(const MeshItem& item, Color tint) const;

        Shader shader;
        int projection = shader.uniform("projection");
        int facing = shader.uniform("facing");
        int color = shader.uniform("tint");
    };

    struct BodyPass : Pass {
        using Pass::Pass;

        int grey_and_flash = shader.uniform("grey_and_flash");
        int emission = shader.uniform("emission");
        int axes = shader.uniform("axes");
        int place = shader.uniform("place");
    };

    const BodyPass& lit_pass(const Lighting& lighting);
    void draw_bodies(const BodyPass& pass, std::span<const MeshItem* const> meshes) const;
    void draw_hulls(std::span<const MeshItem* const> meshes, float widening, float opacity) const;

    BodyPass body_;
    /// Made for the first scene that has a light.
    std::optional<BodyPass> lit_body_;
    Pass hull_;
    int width_and_widening_ = hull_.shader.uniform("width_and_widening");
};

}  // namespace platform
