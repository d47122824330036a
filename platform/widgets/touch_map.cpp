#include "platform/widgets/touch_map.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/draw_order.h"
#include "platform/scene/engine.h"
#include "platform/widgets/touch_area.h"

namespace platform {

namespace {

/// Nothing when a corner is behind the camera.
Rect bounds_through(const Camera& camera, const TouchArea& area) {
    const Rect box = area.area();
    Rect bounds{whole_canvas.max, whole_canvas.min};
    for (const Vec2 corner : {box.min, box.max, {box.min.x, box.max.y}, {box.max.x, box.min.y}}) {
        const auto point = camera.canvas_point(area.object().to_world({corner, 0}));
        if (!point) {
            return {};
        }
        bounds = {glm::min(bounds.min, *point), glm::max(bounds.max, *point)};
    }
    return bounds.intersection(camera.viewport);
}

/// Whether a surface of these unclipped bounds may hold the point. Only a comparison that holds
/// leaves it out, so bounds that are not numbers are worked out in full.
bool may_hold(const Rect& bounds, Vec2 point) {
    return !(point.x < bounds.min.x || point.x > bounds.max.x || point.y < bounds.min.y ||
             point.y > bounds.max.y);
}

/// What a map keeps: all, or what may lie at one point and one object's.
struct Wanted {
    std::optional<Vec2> point;
    const Object* also = nullptr;

    bool operator()(const Object& object, const Rect& bounds) const {
        return !point || &object == also || may_hold(bounds, *point);
    }
};

void add_surfaces(TouchArea& area, const Wanted& wanted, std::vector<TouchSurface>& surfaces) {
    Object& object = area.object();
    // The panels above are the dear part, so they are looked at only for a surface that is kept.
    std::optional<DrawPlacement> placement;
    const auto add = [&](const Camera* camera, Rect bounds, auto rank_of) {
        if (!wanted(object, bounds)) {
            return;
        }
        if (!placement) {
            placement = placement_of(object);
        }
        bounds = bounds.intersection(placement->clip);
        if (!bounds.empty()) {
            std::vector<int> rank = rank_of(*placement);
            const std::vector<int> place = hierarchy_place(object);
            rank.insert(rank.end(), place.begin(), place.end());
            surfaces.push_back({&area, camera, bounds, std::move(rank)});
        }
    };

    // A camera's picture lies behind the panels of its own depth.
    enum { through_camera, on_canvas };
    const int layer = object.layer();
    if (layer == 0) {
        add(nullptr, area.area().transformed(object.world_matrix()),
            [](const DrawPlacement& placed) {
                return std::vector<int>{placed.panel_depth, on_canvas, placed.depth};
            });
        return;
    }
    for (const Camera* camera : Camera::all_active(area.engine())) {
        if (camera->sees(layer)) {
            add(camera, bounds_through(*camera, area), [&](const DrawPlacement& placed) {
                return std::vector<int>{camera->depth, through_camera, placed.panel_depth,
                                        placed.depth};
            });
        }
    }
}

/// Replaces each piece that `cover` overlaps by the strips of it that are left.
void cut_away(std::vector<Rect>& pieces, const Rect& cover) {
    for (std::size_t index = pieces.size(); index-- > 0;) {
        const Rect piece = pieces[index];
        const Rect hole = piece.intersection(cover);
        if (hole.empty()) {
            continue;
        }
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(index));
        piece.add_pieces_around(hole, pieces);
    }
}

}  // namespace

std::vector<int> hierarchy_place(const Object& object) {
    // Gathered from the object up, in one list.
    std::vector<int> place;
    for (const Object* step = &object; step != nullptr; step = step->parent()) {
        const Object* parent = step->parent();
        const auto& siblings = parent ? parent->children() : step->engine().roots();
        place.push_back(static_cast<int>(std::ranges::find(siblings, step) - siblings.begin()));
    }
    std::ranges::reverse(place);
    return place;
}

Vec2 TouchSurface::local_point(Vec2 canvas_point) const {
    const Ray ray = camera ? camera->ray_through(canvas_point) : Ray{{canvas_point, 0}};
    // Solved in the plane's own two axes, so that an object with no depth can be touched too.
    const Matrix& matrix = area->object().world_matrix();
    const Vec3 across_x = glm::cross(Vec3{matrix[1]}, ray.direction);
    const Vec3 across_y = glm::cross(ray.direction, Vec3{matrix[0]});
    const Vec3 from_origin = ray.origin - Vec3{matrix[3]};
    return Vec2{glm::dot(from_origin, across_x), glm::dot(from_origin, across_y)} /
           glm::dot(Vec3{matrix[0]}, across_x);
}

bool TouchSurface::contains(Vec2 canvas_point) const {
    return bounds.contains(canvas_point) && area->area().contains(local_point(canvas_point));
}

TouchMap::TouchMap(const std::vector<TouchArea*>& areas) {
    for (TouchArea* area : areas) {
        add_surfaces(*area, {}, surfaces_);
    }
    std::ranges::stable_sort(surfaces_, std::greater{}, &TouchSurface::rank);
}

// A stable sort of some of the surfaces leaves them in the order that they have in the whole map.
TouchMap::TouchMap(const std::vector<TouchArea*>& areas, Vec2 point, const Object* also) {
    const Wanted wanted{point, also};
    for (TouchArea* area : areas) {
        add_surfaces(*area, wanted, surfaces_);
    }
    std::ranges::stable_sort(surfaces_, std::greater{}, &TouchSurface::rank);
}

const TouchSurface* TouchMap::at(Vec2 canvas_point) const {
    const auto found = std::ranges::find_if(
        surfaces_, [&](const TouchSurface& surface) { return surface.contains(canvas_point); });
    return found == surfaces_.end() ? nullptr : &*found;
}

std::optional<Vec2> TouchMap::open_point(const TouchSurface& surface) const {
    const Object* object = &surface.area->object();
    std::vector<Rect> pieces{surface.bounds};
    for (const TouchSurface* cover = surfaces_.data(); cover != &surface; ++cover) {
        if (&cover->area->object() != object) {
            cut_away(pieces, cover->bounds);
        }
    }
    std::ranges::stable_sort(pieces, std::greater{}, [](const Rect& piece) {
        return std::min(piece.size().x, piece.size().y);
    });
    // The bounds of a turned cover take away more than it hides.
    pieces.push_back(surface.bounds);
    for (const Rect& piece : pieces) {
        const Vec2 point = glm::round(piece.centre());
        if (const TouchSurface* hit = at(point); hit && &hit->area->object() == object) {
            return point;
        }
    }
    return std::nullopt;
}

}  // namespace platform
