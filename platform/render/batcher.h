#pragma once

#include <vector>

#include "platform/render/covers.h"
#include "platform/render/draw_list.h"
#include "platform/render/texture_cache.h"

namespace platform {

struct QuadVertex {
    glm::vec4 position;
    Vec2 uv;
    Pixel color;
    float grey;
};

/// The fragment work a batch needs. Software rendering pays for every step at every pixel.
enum class Shading { Flat, Graded, Copied, Tinted, Greyed, Toon };

/// A run of quads that draws in one call or, with toon shading, a run of meshes.
struct Batch {
    Rect scissor;
    int space = 0;
    Shading shading = Shading::Tinted;
    bool blended = true;
    /// Off where each texel falls on one pixel, which halves the cost.
    bool filtered = true;
    unsigned texture = 0;
    int first = 0;
    int count = 0;

    bool holds_meshes() const { return shading == Shading::Toon; }
};

/// Turns a draw list into as few draw calls and as few painted pixels as it can.
class Batcher {
public:
    explicit Batcher(TextureCache& textures) : textures_(textures) {}

    /// `pixel_scale` is the surface's pixels to one canvas pixel.
    void build(const DrawList& list, float pixel_scale);

    /// Loads what the list shows, and also what it hides behind an opaque picture.
    void load_all(const DrawList& list, float pixel_scale);

    /// Whether the first batch paints over the whole canvas, which then needs no clearing.
    bool covers_canvas() const { return covers_canvas_; }
    const std::vector<Batch>& batches() const { return batches_; }
    const std::vector<QuadVertex>& vertices() const { return vertices_; }
    const std::vector<const MeshItem*>& meshes() const { return meshes_; }

private:
    struct GlyphGrid;

    void batch(std::span<const DrawList::Item> items);
    bool hides_all_before(const DrawList::Item& item);
    /// Whether it is large, and replaces every pixel in its bounds.
    bool is_cover(const QuadItem& quad);
    bool falls_on_pixels(const QuadItem& quad, Vec2 texels) const;
    TextureCache::Use use_in(const QuadItem& quad) const;
    void add(const QuadItem& quad);
    /// Adds all or part of a quad. `wanted` is how the whole is drawn.
    void add_piece(QuadItem piece, Batch wanted, const Coverage& coverage, const Patch& patch);
    void add(const TextItem& text);
    void add(const MeshItem& mesh);
    void add_glyphs(const TextItem& text, const GlyphGrid& grid, Vec2 offset, float outline,
                    Color upper, Color lower);
    /// Counts the quad or mesh just stored into the last batch, or else into a new one.
    void extend_batch(Batch wanted, const Rect& bounds);

    TextureCache& textures_;
    Covers covers_;
    /// The place in the frame of the item being added.
    std::size_t order_ = 0;
    std::vector<TextureCache::Use> uses_;
    std::vector<Batch> batches_;
    std::vector<QuadVertex> vertices_;
    std::vector<const MeshItem*> meshes_;
    float pixel_scale_ = 1;
    bool covers_canvas_ = false;
};

}  // namespace platform
