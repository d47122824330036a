#pragma once

#include <span>

#include "platform/render/draw_list.h"
#include "platform/render/shader.h"

namespace platform {

/// Draws meshes in flat colour with one shade and one highlight, lit from the viewer's upper left,
/// inside a dark outline made from the back faces of a slightly swollen copy.
class MeshPainter {
public:
    MeshPainter();

    /// `pixel_scale` is the surface's pixels to one canvas pixel.
    void draw(std::span<const MeshItem* const> meshes, float pixel_scale) const;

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

    void draw_bodies(std::span<const MeshItem* const> meshes) const;
    void draw_hulls(std::span<const MeshItem* const> meshes, float widening, float opacity) const;

    Pass body_;
    Pass hull_;
    int grey_and_flash_ = body_.shader.uniform("grey_and_flash");
    int width_and_widening_ = hull_.shader.uniform("width_and_widening");
};

}  // namespace platform
