/*
 * Works through a draw list in passes: it gathers the pictures in use and loads their textures,
 * notes the large opaque quads as covers, and then stores each item as vertices or a mesh pointer.
 * Large flat quads are cut to what the covers leave uncovered, and a quad's shading is lowered to
 * the cheapest kind that its picture and paint allow. Whatever is stored must be reported to
 * `extend_batch` at once, because that derives its place from the current length of the arrays.
 * Items keep their order, so only neighbours share a batch.
 */
#include "platform/render/batcher.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

namespace platform {

namespace {

/// From this area on, in canvas pixels, cheaper shading is worth a draw call of its own.
constexpr float large_area = 120 * 120;
/// A plain fill saves the most, and so is worth it sooner.
constexpr float large_plain_area = 60 * 60;

/// Larger glyphs are drawn at this height in pixels and magnified.
constexpr float largest_glyph = 256;

/// Scaled text is rasterised at this many sizes for each doubling.
constexpr float sizes_per_doubling = 6;

bool encloses(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.min) && outer.contains(inner.max);
}

// The comparisons are exact, so a quad turned by the slightest angle does not count as upright.
bool is_upright(const QuadItem& quad) {
    const auto& at = quad.corners;
    return quad.rectangle && at[0].y == at[1].y && at[0].x == at[3].x && at[0].w == at[2].w;
}

// Additive paint lets what lies behind show through even at full alpha.
bool is_opaque(const Paint& paint) {
    return paint.color.a >= 1 && !paint.additive;
}

// Corners 0 and 2 lie opposite each other. Taking the minimum and maximum gives a proper rectangle
// for mirrored pictures too, whose uv runs backwards.
Rect uv_area(const QuadItem& quad) {
    return {glm::min(quad.uv[0], quad.uv[2]), glm::max(quad.uv[0], quad.uv[2])};
}

float shown_area(const QuadItem& quad) {
    const Rect shown = quad.bounds.intersection(quad.clip);
    return shown.empty() ? 0 : shown.size().x * shown.size().y;
}

/// Whether it is an upright rectangle on the canvas that is worth looking at closely.
bool is_large_and_flat(const QuadItem& quad) {
    // In space 0 with a `w` of 1, the corners are plain canvas pixels, which `part_of` relies on
    // when it writes new ones.
    return quad.space == 0 && is_upright(quad) && quad.corners[0].w == 1 &&
           shown_area(quad) >= large_area;
}

/// The part of an upright quad that lies in `area`.
QuadItem part_of(const QuadItem& quad, const Rect& area) {
    QuadItem part = quad;
    part.bounds = area;
    const Vec2 origin{quad.corners[0]};
    // Needs a quad with some width and height, which the area test in `is_large_and_flat` ensures.
    // If a quad starts at x = 100, is 200 wide and shows uv 0 to 1, a cut at x = 150 lands on uv
    // 0.25.
    const Vec2 uv_per_pixel = (quad.uv[2] - quad.uv[0]) / (Vec2{quad.corners[2]} - origin);
    for (std::size_t i = 0; i < quad.corners.size(); ++i) {
        // Each corner is clamped by itself and so keeps its role, which leaves a mirrored quad
        // mirrored.
        const Vec2 point = glm::clamp(Vec2{quad.corners[i]}, area.min, area.max);
        part.corners[i] = {point, 0, 1};
        part.uv[i] = quad.uv[0] + (point - origin) * uv_per_pixel;
    }
    return part;
}

/// Where a point of its picture falls in a rectangle.
glm::vec4 place_in(const QuadItem& quad, Vec2 uv) {
    // Divides by the uv extent on both axes, so the quad must not show an empty part of its
    // picture.
    const Vec2 share = (uv - quad.uv[0]) / (quad.uv[2] - quad.uv[0]);
    return quad.corners[0] + (quad.corners[1] - quad.corners[0]) * share.x +
           (quad.corners[3] - quad.corners[0]) * share.y;
}

/// Cuts a rectangle's clear margins off.
void trim(QuadItem& quad, const Rect& visible) {
    // `place_in` would divide by zero here.
    if (uv_area(quad).empty()) {
        return;
    }
    // The corners change during the loop, while `place_in` has to measure against the old ones.
    const QuadItem whole = quad;
    for (std::size_t i = 0; i < quad.uv.size(); ++i) {
        // If a picture shows only from 0.1 to 0.9 across, a quad 100 wide with the full uv loses
        // 10 at either side.
        quad.uv[i] = glm::min(glm::max(whole.uv[i], visible.min), visible.max);
        if (quad.uv[i] != whole.uv[i]) {
            quad.corners[i] = place_in(whole, quad.uv[i]);
        }
    }
}

/// An octagon's points, as three quads.
constexpr int thirds_of_octagon[3][4] = {{0, 1, 2, 3}, {0, 3, 4, 7}, {4, 5, 6, 7}};

}  // namespace

/// The pixel grid on which a text's glyphs are rasterised and placed.
struct Batcher::GlyphGrid {
    /// Grid pixels to one of the layout's.
    float density;
    // A point (x, y) on the grid lies at `origin + across * x + up * y`, still to be divided by
    // `w`.
    glm::vec4 origin;
    glm::vec4 across;
    glm::vec4 up;
    /// The grid is the surface's own, so glyphs stay sharpest on whole pixels.
    bool aligned;
};

void Batcher::build(const DrawList& list, float pixel_scale) {
    pixel_scale_ = pixel_scale;
    const auto& items = list.items();
    // Searches from the end, so it finds the last backdrop, and nothing that it hides is batched.
    // The base of a reverse iterator is one past its item, hence the step back below.
    const auto backdrop = std::find_if(items.rbegin(), items.rend(),
                                       [this](const auto& item) { return hides_all_before(item); });
    covers_canvas_ = backdrop != items.rend();
    batch({covers_canvas_ ? backdrop.base() - 1 : items.begin(), items.end()});
}

void Batcher::load_all(const DrawList& list, float pixel_scale) {
    pixel_scale_ = pixel_scale;
    batch(list.items());
}

void Batcher::batch(std::span<const DrawList::Item> items) {
    uses_.clear();
    batches_.clear();
    vertices_.clear();
    meshes_.clear();
    for (const DrawList::Item& item : items) {
        const auto* quad = std::get_if<QuadItem>(&item);
        // A run of quads with the same picture enters one use, sized by the first of them.
        if (quad && (uses_.empty() || uses_.back().picture != quad->picture)) {
            uses_.push_back(use_in(*quad));
        }
    }
    textures_.load(uses_);

    // Covers are entered under their place in the list, and all before the first item is added,
    // since adding a quad asks what is left uncovered at its own place.
    covers_.clear();
    for (std::size_t order = 0; order < items.size(); ++order) {
        if (const auto* quad = std::get_if<QuadItem>(&items[order]); quad && is_cover(*quad)) {
            // A clip is rounded to whole pixels, so the outermost ones are not relied on.
            const Rect area = quad->bounds.intersection(quad->clip);
            // A surface pixel is `1 / pixel_scale_` canvas pixels: at a scale of 2, each side
            // gives up half a canvas pixel.
            covers_.add(order, {area.min + 1 / pixel_scale_, area.max - 1 / pixel_scale_});
        }
    }
    for (order_ = 0; order_ < items.size(); ++order_) {
        std::visit([this](const auto& entry) { add(entry); }, items[order_]);
    }
}

bool Batcher::hides_all_before(const DrawList::Item& item) {
    const auto* quad = std::get_if<QuadItem>(&item);
    return quad && encloses(quad->bounds, whole_canvas) && quad->clip == whole_canvas &&
           is_cover(*quad);
}

bool Batcher::is_cover(const QuadItem& quad) {
    // Only the part of the picture that the quad shows has to be solid. The coverage is asked for
    // last, after the tests that need no picture.
    return is_opaque(quad.paint) && is_large_and_flat(quad) &&
           textures_.picture(use_in(quad)).coverage.of(uv_area(quad)) == Coverage::Kind::Solid;
}

// Holds when the part shown has as many texels as the quad has surface pixels, and both start on a
// whole one. At a scale of 2, 128 texels fit a quad 64 wide, but a quad 10.25 from the canvas edge
// starts at 20.5 and fails.
bool Batcher::falls_on_pixels(const QuadItem& quad, Vec2 texels) const {
    constexpr float slack = 0.01f;
    const auto is_whole = [](Vec2 value) {
        return glm::distance(value, glm::round(value)) < slack;
    };
    const Rect uv = uv_area(quad);
    return glm::distance(uv.size() * texels, quad.bounds.size() * pixel_scale_) < slack &&
           is_whole(uv.min * texels) && is_whole(whole_canvas.size() * pixel_scale_) &&
           is_whole((quad.bounds.min - whole_canvas.min) * pixel_scale_);
}

// Works out how many surface pixels the entire picture would span at this size. An edge 100 long
// that shows half the picture's width at a scale of 2 gives 100 * 2 / 0.5 = 400.
TextureCache::Use Batcher::use_in(const QuadItem& quad) const {
    const auto edge_to = [&](int corner) {
        const Vec2 edge = Vec2{quad.corners[corner]} / quad.corners[corner].w -
                          Vec2{quad.corners[0]} / quad.corners[0].w;
        return glm::length(edge) * pixel_scale_ / glm::length(quad.uv[corner] - quad.uv[0]);
    };
    return {quad.picture, {edge_to(1), edge_to(3)}};
}

void Batcher::add(const QuadItem& quad) {
    const TextureCache::Use use = use_in(quad);
    const auto& [texels, coverage, patches] = textures_.picture(use);
    const Patch& patch = textures_.patch(use);
    Batch wanted{.scissor = quad.clip,
                 .space = quad.space,
                 .shading = quad.paint.grey > 0 ? Shading::Greyed : Shading::Tinted,
                 .texture = patch.page->texture};

    // Smaller quads skip this and stay blended and tinted or greyed, which gives the same picture
    // at a higher cost per pixel.
    if (quad.rectangle && shown_area(quad) >= large_area) {
        const Coverage::Kind kind = coverage.of(uv_area(quad));
        if (kind == Coverage::Kind::Clear) {
            return;
        }
        // Blending can go only if both the texels and the paint are opaque.
        wanted.blended = kind != Coverage::Kind::Solid || !is_opaque(quad.paint);
        if (wanted.shading == Shading::Tinted && quad.paint.color == Color{} &&
            !quad.paint.additive) {
            wanted.shading = Shading::Copied;
        }
    }
    // Turned, small or in-scene quads are added whole, without asking the covers.
    if (!is_large_and_flat(quad)) {
        return add_piece(quad, wanted, coverage, patch);
    }
    // Judged once on the whole quad, as its pieces keep the same texel to pixel relation. If
    // covers hide it entirely, the loop below adds nothing.
    wanted.filtered = !falls_on_pixels(quad, texels);
    for (const Rect& area : covers_.uncovered(order_, quad.bounds)) {
        add_piece(part_of(quad, area), wanted, coverage, patch);
    }
}

void Batcher::add_piece(QuadItem piece, Batch wanted, const Coverage& coverage,
                        const Patch& patch) {
    Pixel color = Pixel::of(piece.paint.color);
    // The colour is already multiplied by its alpha, so an alpha of zero adds light without
    // dimming what lies behind.
    if (piece.paint.additive) {
        color.a = 0;
    }
    const auto& ramp = coverage.ramp();
    // Captures `wanted` and `color` by reference, so corners added further down get the shading
    // and colour settled in between.
    const auto add_corner = [&](glm::vec4 place, Vec2 uv) {
        const bool graded = ramp && wanted.shading == Shading::Graded;
        vertices_.push_back({place, patch.at(uv), graded ? color * ramp->at(uv.y) : color,
                             std::min(piece.paint.grey, 1.0f)});
    };
    if (piece.rectangle && shown_area(piece) >= large_plain_area) {
        const std::optional<Pixel> plain = coverage.plain_color(uv_area(piece));
        // An empty optional equals no pixel, so an area of several colours goes on.
        if (plain == Pixel{}) {
            return;
        }
        // The one texel colour goes into the vertices, so the texture need not be read. Greyed
        // quads keep their shading in either case.
        if (plain && wanted.shading != Shading::Greyed) {
            wanted.shading = Shading::Flat;
            color = color * *plain;
        } else if (ramp && wanted.shading != Shading::Greyed) {
            wanted.shading = Shading::Graded;
        }
        // The octagon surrounds everything visible, so it fits only a piece that shows all of
        // that. A piece cut by a cover usually fails here and is trimmed as a rectangle instead.
        if (const auto& octagon = coverage.octagon();
            octagon && encloses(uv_area(piece), coverage.visible())) {
            for (const auto& third : thirds_of_octagon) {
                for (const int point : third) {
                    const Vec2 uv = (*octagon)[point];
                    add_corner(place_in(piece, uv), uv);
                }
                // Called after every four corners, since it counts one quad at a time.
                extend_batch(wanted, piece.bounds);
            }
            return;
        }
        trim(piece, coverage.visible());
    }
    for (std::size_t i = 0; i < piece.corners.size(); ++i) {
        add_corner(piece.corners[i], piece.uv[i]);
    }
    extend_batch(wanted, piece.bounds);
}

void Batcher::add(const TextItem& text) {
    const Matrix& projection = text.projection;
    // The longer axis decides, so text stretched one way is rasterised finely enough for that way.
    const float scale =
        std::max(glm::length(Vec2{projection[0]}), glm::length(Vec2{projection[1]})) /
        std::abs(projection[3].w);
    // Rounds to a sixth of a doubling, so text that slowly grows reuses glyph sizes. A scale of
    // 1.1 becomes 2^(1/6), about 1.12.
    const float stepped =
        std::exp2(std::round(std::log2(scale) * sizes_per_doubling) / sizes_per_doubling);
    const float density = std::min(stepped * pixel_scale_, largest_glyph / text.layout->font_size);
    // Skips text less than a pixel high. Written as a negation, it also catches a density that is
    // not a number.
    if (!(density * text.layout->font_size >= 1)) {
        return;
    }
    GlyphGrid grid{density, projection[3], projection[0] / density, projection[1] / density};
    constexpr float slack = 1e-3f;
    // One grid pixel must match one surface pixel along both axes, without perspective. A scale of
    // 1.1, stepped to 1.12, misses this and is filtered.
    grid.aligned = grid.origin.w == 1 &&
                   glm::distance(Vec2{grid.across} * pixel_scale_, Vec2{1, 0}) < slack &&
                   glm::distance(Vec2{grid.up} * pixel_scale_, Vec2{0, 1}) < slack;
    if (grid.aligned) {
        const Vec2 pixel = glm::round((Vec2{grid.origin} - whole_canvas.min) * pixel_scale_);
        grid.origin = {pixel / pixel_scale_ + whole_canvas.min, grid.origin.z, 1};
    }

    const TextStyle& style = text.style;
    // The layers behind show through fading text, so they fade faster.
    const Color behind = Color{}.with_alpha(std::pow(std::min(style.color.a, 1.0f), 2.0f));
    // The layers are stored from back to front: shadow, outline, face. The shadow takes the
    // outline's width, so that it matches the outlined shape.
    if (style.shadow != Vec2{0}) {
        const Color color = style.shadow_color * behind;
        add_glyphs(text, grid, style.shadow, style.outline, color, color);
    }
    if (style.outline > 0) {
        const Color color = style.outline_color * behind;
        add_glyphs(text, grid, Vec2{0}, style.outline, color, color);
    }
    add_glyphs(text, grid, Vec2{0}, 0, style.color, style.color * style.lower_tint);
}

void Batcher::add_glyphs(const TextItem& text, const GlyphGrid& grid, Vec2 offset, float outline,
                         Color upper, Color lower) {
    // Indexed by a corner's y, where 0 is the foot of the glyph.
    const Pixel colors[] = {Pixel::of(lower), Pixel::of(upper)};
    const float size = text.layout->font_size * grid.density;
    for (const PlacedGlyph& glyph : text.layout->glyphs) {
        const auto& [patch, area] = textures_.glyph(glyph, size, outline * grid.density);
        if (!patch.page) {
            continue;
        }
        Vec2 pen = (glyph.position + offset) * grid.density;
        // The origin is on a whole surface pixel already, so rounding the pen puts the entire
        // glyph on the pixel grid.
        if (grid.aligned) {
            pen = glm::floor(pen + 0.5f);
        }
        for (const glm::ivec2 corner : {glm::ivec2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
            const Vec2 point = pen + area.min + area.size() * Vec2{corner};
            vertices_.push_back({grid.origin + grid.across * point.x + grid.up * point.y,
                                 patch.at(corner), colors[corner.y], 0});
        }
        // A glyph's own bounds are not worked out. With the whole canvas in their place, differing
        // clips can merge only if both enclose the canvas.
        extend_batch({.scissor = text.clip,
                      .space = text.space,
                      .filtered = !grid.aligned,
                      .texture = patch.page->texture},
                     whole_canvas);
    }
}

void Batcher::add(const MeshItem& mesh) {
    // Points into the draw list, which must outlive the use of `meshes()`.
    meshes_.push_back(&mesh);
    extend_batch({.scissor = mesh.clip, .space = mesh.space, .shading = Shading::Toon},
                 whole_canvas);
}

void Batcher::extend_batch(Batch wanted, const Rect& bounds) {
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        // Differing clips do not matter where neither cuts the newcomer, which then draws under
        // the last batch's scissor.
        const bool clips_alike =
            last.scissor == wanted.scissor ||
            (encloses(last.scissor, bounds) && encloses(wanted.scissor, bounds));
        if (clips_alike && last.space == wanted.space && last.shading == wanted.shading &&
            last.blended == wanted.blended && last.filtered == wanted.filtered &&
            last.texture == wanted.texture) {
            ++last.count;
            return;
        }
    }
    // The newcomer is already stored, so its index is one less than the count: 12 vertices make 3
    // quads, and the last is number 2.
    wanted.first =
        static_cast<int>(wanted.holds_meshes() ? meshes_.size() : vertices_.size() / 4) - 1;
    wanted.count = 1;
    batches_.push_back(wanted);
}

}  // namespace platform
