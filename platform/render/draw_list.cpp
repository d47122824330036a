/*
 * Turns pictures, text, lines and meshes into one list of projected items, leaving out what is
 * transparent or falls outside the clip. Pictures and lines come down to quads, which pass through
 * add_quad for their bounds test and their depth space. The view, lighting and clip in force at
 * the time of a call shape the item it adds, so they have to be set beforehand, the view before
 * its lighting. Mesh items point into the list's own lightings, which therefore live and go with
 * the items.
 */
#include "platform/render/draw_list.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>

#include "platform/models/mesh.h"

namespace platform {

namespace {

// Corners and texture coordinates both come from here, which keeps them paired by index.
std::array<Vec2, 4> corners_of(const Rect& area) {
    return {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
}

// The point has z 0, so the matrix's third column drops out.
glm::vec4 project(const Matrix& projection, Vec2 point) {
    return projection[0] * point.x + projection[1] * point.y + projection[3];
}

/// The canvas area that projected corners take up. It is empty when all are behind the viewer.
Rect bounds_of(const std::array<glm::vec4, 4>& corners) {
    // A w of zero or less can't be divided by to get a usable point, so a quad only partly behind
    // the viewer takes doubled canvas bounds in place of its own.
    const auto behind = std::ranges::count_if(corners, [](glm::vec4 at) { return at.w <= 0; });
    if (behind > 0) {
        return behind == 4 ? Rect{} : Rect{whole_canvas.min * 2.0f, whole_canvas.max * 2.0f};
    }
    Rect bounds{Vec2{corners[0]} / corners[0].w, Vec2{corners[0]} / corners[0].w};
    for (const glm::vec4& corner : corners) {
        const Vec2 point = Vec2{corner} / corner.w;
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

/// The part of `uv` that falls on `part` when all of it is stretched over `area`.
Rect uv_of_part(const Rect& uv, const Rect& area, const Rect& part) {
    // With the whole picture over an area from 0 to 200, a part from 50 to 100 gets 0.25 to 0.5.
    // The area must have a size in both directions, as it is divided by.
    return {glm::mix(uv.min, uv.max, (part.min - area.min) / area.size()),
            glm::mix(uv.min, uv.max, (part.max - area.min) / area.size())};
}

Rect straight_fill(Rect area, Fill direction, float amount) {
    const Vec2 missing = area.size() * (1 - amount);
    // The comparisons count as 0 or 1, so just one edge moves. Filling a width of 200 to the right
    // by 0.25 leaves 150 missing, and the right edge comes in by that much.
    area.max -= missing * Vec2{direction == Fill::Right, direction == Fill::Up};
    area.min += missing * Vec2{direction == Fill::Left, direction == Fill::Down};
    return area;
}

/// Whether a box lies wholly beyond one side of the area, with room left for an outline.
bool is_out_of_sight(const MeshBounds& box, const Matrix& projection, const Rect& area) {
    constexpr float outline_room = 8;
    // Holds one flag for each of the left, lower, right and upper sides. A flag survives only if
    // all eight corners lie beyond that side, so a box that passes diagonally by the area may be
    // kept although it doesn't show.
    glm::bvec4 beyond{true};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits choose between the least and greatest x, y and z; corner 5 has the
        // greatest x and z and the least y.
        const Vec3 point =
            glm::mix(box.min, box.max, glm::bvec3{corner & 1, corner & 2, corner & 4});
        const glm::vec4 at = projection * glm::vec4{point, 1};
        // The limits are multiplied by w instead of the point being divided by it, so a corner
        // with w 0 needs no special case.
        beyond = beyond && glm::bvec4{glm::lessThan(Vec2{at}, (area.min - outline_room) * at.w),
                                      glm::greaterThan(Vec2{at}, (area.max + outline_room) * at.w)};
    }
    return glm::any(beyond);
}

}  // namespace

void DrawList::clear() {
    items_.clear();
    view_ = {};
    // Mesh items hold pointers to these, so the two lists are emptied together.
    lightings_.clear();
    lighting_ = nullptr;
    clip_ = whole_canvas;
    space_count_ = 0;
}

void DrawList::set_view(const View& view) {
    view_ = view;
    // Lighting belongs to one view, so set_lighting has to follow this call.
    lighting_ = nullptr;
    // A spatial view opens a new depth space, while a flat one adds 0.
    space_count_ += view.spatial;
}

void DrawList::add_quad(QuadItem& quad) {
    quad.bounds = bounds_of(quad.corners);
    if (!quad.bounds.intersection(clip_).empty()) {
        // Assigns only the base part, the clip and the space, and leaves the quad's own fields
        // alone.
        static_cast<DrawItem&>(quad) = placement();
        if (!view_.spatial) {
            // What is flat shows however far from the canvas it lies.
            for (glm::vec4& corner : quad.corners) {
                corner.z = 0;
            }
        }
        items_.emplace_back(quad);
    }
}

void DrawList::add_rectangle(Picture picture, const Matrix& projection, const Rect& area,
                             const Paint& paint, const Rect& uv) {
    if (area.empty()) {
        return;
    }
    QuadItem quad{.uv = corners_of(uv), .picture = picture.info(), .paint = paint};
    std::ranges::transform(corners_of(area), quad.corners.begin(),
                           [&](Vec2 corner) { return project(projection, corner); });
    add_quad(quad);
}

void DrawList::picture(Picture picture, const Matrix& matrix, const Rect& area, const Paint& paint,
                       const Rect& uv) {
    if (picture && !hides(paint)) {
        add_rectangle(picture, view_.projection * matrix, area, paint, uv);
    }
}

void DrawList::sliced(Picture picture, const Matrix& matrix, const Rect& area, const Paint& paint) {
    if (picture && !hides(paint)) {
        add_slices(picture, matrix, area, paint, area);
    }
}

void DrawList::add_slices(Picture picture, const Matrix& matrix, const Rect& area,
                          const Paint& paint, const Rect& shown) {
    const Borders& frame = picture.info()->slice;
    const Vec2 lower{frame.left, frame.bottom};
    const Vec2 upper{frame.right, frame.top};
    // The small minimum keeps a picture without borders from causing a division by zero; its room
    // is then huge and the squeeze stays 1.
    const Vec2 room = area.size() / glm::max(lower + upper, 1e-3f);
    // Borders of 20 and 20 in a width of 30 give 0.75, so each is drawn 15 wide. The smaller ratio
    // serves both directions, which keeps the corners' proportions.
    const float squeeze = std::min({room.x, room.y, 1.0f});
    const std::array cuts{area.min, area.min + lower * squeeze, area.max - upper * squeeze,
                          area.max};
    // These cuts ignore the squeeze, so a squeezed border still shows its whole strip of the
    // picture.
    const std::array uv_cuts{Vec2{0}, lower / picture.size(), 1.0f - upper / picture.size(),
                             Vec2{1}};
    const Matrix projection = view_.projection * matrix;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell_of = [=](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y},
                            {lines[column + 1].x, lines[row + 1].y}};
            };
            const Rect cell = cell_of(cuts);
            // The cells are laid out for the full area and only then cut to the shown part, so a
            // partial fill uncovers the frame without squashing it. Cells of no width or height
            // drop out here as well.
            if (const Rect part = cell.intersection(shown); !part.empty()) {
                add_rectangle(picture, projection, part, paint,
                              uv_of_part(cell_of(uv_cuts), cell, part));
            }
        }
    }
}

void DrawList::tiled(Picture picture, const Matrix& matrix, const Rect& area, const Paint& paint) {
    if (!picture || hides(paint)) {
        return;
    }
    const Matrix projection = view_.projection * matrix;
    // A size of at least 1 keeps the division below defined and the number of tiles bounded by the
    // area.
    const Vec2 size = glm::max(picture.size(), 1.0f);
    // An area 250 wide with tiles of 100 gets three columns; the last is cut to 50 and shows the
    // left half of the picture.
    const glm::ivec2 count = glm::ceil(area.size() / size);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 upper_left{area.min.x, area.max.y};
            const Rect tile{upper_left + size * Vec2{column, -row - 1},
                            upper_left + size * Vec2{column + 1, -row}};
            const Rect part = tile.intersection(area);
            add_rectangle(picture, projection, part, paint, uv_of_part(whole_picture, tile, part));
        }
    }
}

void DrawList::filled(Picture picture, const Matrix& matrix, const Rect& area, const Paint& paint,
                      Fill direction, float amount) {
    // Written as a negation so that an amount that is not a number is turned away too.
    if (!picture || hides(paint) || !(amount > 0)) {
        return;
    }
    amount = std::min(amount, 1.0f);
    if (direction == Fill::Clockwise || direction == Fill::Anticlockwise) {
        // The sign carries the direction from here on, and the size is the share of a full turn.
        add_sector(picture, matrix, area, paint, direction == Fill::Clockwise ? amount : -amount);
    } else {
        add_slices(picture, matrix, area, paint, straight_fill(area, direction, amount));
    }
}

void DrawList::add_sector(Picture picture, const Matrix& matrix, const Rect& area,
                          const Paint& paint, float turns) {
    const Matrix projection = view_.projection * matrix;
    // Where the hand of a clock meets the picture's edge.
    const auto on_edge = [turns](float quarters) {
        const float angle = std::copysign(quarters, turns) * glm::half_pi<float>();
        const Vec2 hand{std::sin(angle), std::cos(angle)};
        // Dividing by the longer component pushes the hand out to the square's edge. Half a
        // quarter clockwise points at 45 degrees and lands on the upper right corner, (1, 1); zero
        // gives the middle of the top, (0.5, 1).
        return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
    };
    const float end = std::abs(turns) * 4;
    for (int quarter = 0; quarter < end; ++quarter) {
        const auto start = static_cast<float>(quarter);
        // Each quarter is a quad from the centre through two edge points, with the square's corner
        // between them. An amount of 0.3 ends at 1.2 quarters: one full quad, then one whose last
        // two points both stop at 1.2 and make it a triangle.
        QuadItem quad{.uv = {Vec2{0.5f}, on_edge(start), on_edge(std::min(start + 0.5f, end)),
                             on_edge(std::min(start + 1, end))},
                      .picture = picture.info(),
                      .paint = paint,
                      .rectangle = false};
        // The texture coordinates double as fractions of the area, so the picture stays in place
        // while the sector grows.
        std::ranges::transform(quad.uv, quad.corners.begin(), [&](Vec2 uv) {
            return project(projection, glm::mix(area.min, area.max, uv));
        });
        add_quad(quad);
    }
}

void DrawList::text(const TextLayout& layout, const Matrix& matrix, const TextStyle& style) {
    if (layout.glyphs.empty() || hides({style.color})) {
        return;
    }
    Matrix projection = view_.projection * matrix;
    if (!view_.spatial) {
        // Flattens the depth for every point of the layout, as add_quad does for its corners.
        projection[0].z = projection[1].z = projection[3].z = 0;
    }
    // Widens the tested box so that text isn't dropped while its outline or shadow still shows. A
    // font size of 40, an outline of 2 and a shadow of (3, 4) give 20 + 2 + 5 = 27.
    const float overhang = layout.font_size / 2 + style.outline + glm::length(style.shadow);
    std::array<glm::vec4, 4> corners;
    std::ranges::transform(corners_of({layout.bounds.min - overhang, layout.bounds.max + overhang}),
                           corners.begin(), [&](Vec2 at) { return project(projection, at); });
    if (!bounds_of(corners).intersection(clip_).empty()) {
        items_.emplace_back(TextItem{placement(), &layout, style, projection});
    }
}

void DrawList::line(std::span<const Vec3> points, float start_width, float end_width,
                    const Paint& paint) {
    if (points.size() < 2 || hides(paint)) {
        return;
    }
    const std::size_t last = points.size() - 1;
    const auto side_of = [&](std::size_t from, std::size_t to) {
        const Vec3 side = glm::cross(view_.forward, points[to] - points[from]);
        // The cross product vanishes when two points coincide or the segment runs straight along
        // the view, and normalizing it would then divide by zero.
        return glm::length(side) > 0 ? glm::normalize(side) : Vec3{0};
    };
    // Neighbouring segments share their corners, so that bends have no gaps.
    const auto half_width_at = [&](std::size_t i) {
        constexpr float sharpest_mitre = 0.25f;
        const Vec3 before = i > 0 ? side_of(i - 1, i) : side_of(0, 1);
        const Vec3 middle = (before + (i < last ? side_of(i, i + 1) : before)) / 2.0f;
        const float along = static_cast<float>(i) / static_cast<float>(last);
        // Dividing the averaged side by its squared length stretches it into a mitre, so the
        // ribbon keeps its width round a bend. At a right angle the square is 0.5 and the offset
        // grows by about 1.41. The lower limit holds that growth to 2 at most, where a hairpin
        // would otherwise shoot out without bound.
        return middle / std::max(glm::dot(middle, middle), sharpest_mitre) *
               glm::mix(start_width, end_width, along) / 2.0f;
    };
    const auto projected = [this](Vec3 point) { return view_.projection * glm::vec4{point, 1}; };
    for (std::size_t i = 0; i < last; ++i) {
        const Vec3 from = half_width_at(i);
        const Vec3 to = half_width_at(i + 1);
        QuadItem quad{.corners = {projected(points[i] - from), projected(points[i + 1] - to),
                                  projected(points[i + 1] + to), projected(points[i] + from)},
                      .uv = corners_of(whole_picture),
                      .picture = &stock_pictures::stroke,
                      .paint = paint,
                      .rectangle = false};
        add_quad(quad);
    }
}

void DrawList::begin_solid() {
    // Adds nothing in a spatial view, whose space set_view has already opened.
    space_count_ += !view_.spatial;
}

void DrawList::mesh(const MeshData& mesh, const Matrix& matrix, const MeshPaint& paint) {
    const Matrix projection = view_.projection * matrix;
    if (mesh.empty() || hides({paint.tint}) || is_out_of_sight(mesh.bounds, projection, clip_)) {
        return;
    }
    // The three axes are at right angles and of unit length, so the transpose serves as the
    // inverse.
    const glm::mat3 to_viewer = glm::transpose(glm::mat3{view_.right, view_.up, view_.forward});
    // Space 0 means flat, so a mesh added before any group still gets space 1. The item takes the
    // count directly because placement would give 0 in a flat view.
    space_count_ = std::max(space_count_, 1);
    // A direction has w 0, so the view's position doesn't enter into the scale.
    const float pixels_per_unit = (view_.projection * glm::vec4{view_.up, 0}).y;
    items_.emplace_back(MeshItem{{clip_, space_count_},
                                 &mesh,
                                 paint,
                                 projection,
                                 to_viewer * glm::mat3{matrix},
                                 paint.outline * pixels_per_unit,
                                 lighting_,
                                 to_viewer * Vec3{matrix[3]}});
}

}  // namespace platform
