#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/models/mesh.h"
#include "platform/render/draw_list.h"
#include "platform/render/shader.h"

namespace platform {

/// Draws meshes in flat colour with one shade and one highlight, lit from the viewer's upper left
/// or by the scene's lights, inside a dark outline: strips along the figure's edges, grown outwards
/// across the screen, or for a surface that does not close up the back faces of a swollen copy.
class MeshPainter {
public:
    MeshPainter();

    /// Each frame makes at most one of the passes that suit a number of lamps (see `lit_bodies_`).
    void start_frame() { may_make_lit_pass_ = true; }

    /// The meshes are of one space, and so share their lighting. `pixel_scale` is the surface's
    /// pixels to one canvas pixel.
    void draw(std::span<const MeshItem* const> meshes, float pixel_scale);

private:
    /// A shader and the uniforms that bodies and hulls have in common.
    struct Pass {
        Pass(std::string_view vertex_source, std::string_view fragment_source);
        void draw(const MeshItem& item, Color tint) const;
        void draw(const MeshItem& item, Color tint, FaceRun run) const;
        /// The triangles of the outline's strips whose corners are listed.
        void draw_strips(const MeshItem& item, Color tint,
                         std::span<const std::uint32_t> corners) const;
        /// Sets the uniforms of the item's place and the tint.
        void place(const MeshItem& item, Color tint) const;

        Shader shader;
        int projection = shader.uniform("projection");
        int facing = shader.uniform("facing");
        int color = shader.uniform("tint");
    };

    struct BodyPass : Pass {
        using Pass::Pass;

        int grey_and_flash = shader.uniform("grey_and_flash");
        int emission = shader.uniform("emission");
    };

    struct LitPass : BodyPass {
        using BodyPass::BodyPass;

        int axes = shader.uniform("axes");
        int place = shader.uniform("place");
        int ambient = shader.uniform("ambient");
        int sun = shader.uniform("sun");
        int to_sun = shader.uniform("to_sun");
        int lamp_places = shader.uniform("lamp_places");
        int lamp_colors = shader.uniform("lamp_colors");
        int lamp_reaches = shader.uniform("lamp_reaches");
        /// Only where the number of lamps is not built in.
        int lamp_count = shader.uniform("lamp_count");
    };

    const BodyPass& use_pass_for(const MeshItem& item);
    /// For the run of faces, lit by the item's lighting less the lamps that do not reach the run.
    const LitPass& use_lit_pass_for(const MeshItem& item, FaceRun run, const Lighting& lighting);
    void draw_bodies(std::span<const MeshItem* const> meshes);
    /// Lists the strips of the meshes' outlines that show from where they are seen.
    void find_strips(std::span<const MeshItem* const> meshes);
    /// The outlines of the meshes whose strips `find_strips` listed last, as strips or hulls; with
    /// a `widening`, the rims of those that need one.
    void draw_outlines(std::span<const MeshItem* const> meshes, float widening,
                       float opacity) const;

    BodyPass body_;
    /// For curved faces and flat ones, one for each number of lamps, made when first needed:
    /// software rendering runs every step of a shader, even those that a condition skips. The
    /// driver prepares a shader at its first use, for several milliseconds; so a scene that needs
    /// many at once draws with the slower `any_lamps_` until each has had its frame.
    std::array<std::array<std::optional<LitPass>, Lighting::most_lamps + 1>, 2> lit_bodies_;
    /// For curved faces and flat ones, with the number of lamps as a uniform.
    std::array<std::optional<LitPass>, 2> any_lamps_;
    bool may_make_lit_pass_ = true;
    std::optional<BodyPass> glowing_body_;
    Pass hull_;
    int hull_widths_ = hull_.shader.uniform("widths");
    Pass strip_;
    int strip_widths_ = strip_.shader.uniform("widths");
    int strip_depth_push_ = strip_.shader.uniform("depth_push");
    /// A mesh's strips: the first of its corners in `strip_corners_`, how many, and how far back
    /// they are set (`depth_push` in the shader).
    struct Strips {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        float depth_push = 0;
    };
    /// Of the last meshes drawn, in their order.
    std::vector<Strips> strips_;
    std::vector<std::uint32_t> strip_corners_;
    /// Of one mesh at a time: its places' x, y and w on the screen, and which triangles face the
    /// viewer.
    std::vector<Vec3> seen_;
    std::vector<std::uint8_t> facing_viewer_;
};

}  // namespace platform
