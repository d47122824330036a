/*
 * Walks the object tree, works out what each object inherits in layer, panel depth, opacity and
 * clip, and draws the outcome from back to front. The same sorted order serves the canvas and the
 * cameras: draw_scene draws the entries of layer 0 itself and passes the whole order to each
 * camera, which picks out its own layers. Camera pictures are slipped in between panels by depth.
 * placement_of follows the same rules for a single object by climbing to its root.
 */
#include "platform/render/draw_order.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/render/light.h"
#include "platform/render/panel.h"
#include "platform/scene/engine.h"

namespace platform {

namespace {

/// From a parent's placement to that of its child, not yet looking at drawables.
DrawPlacement descend(DrawPlacement placement, Object& object) {
    placement.object = &object;
    if (object.own_layer() != Object::inherited_layer) {
        placement.layer = object.own_layer();
    }
    if (const Panel* panel = object.find<Panel>(); panel && panel->is_enabled()) {
        if (panel->depth != Panel::inherited_depth) {
            placement.panel_depth = panel->depth;
        }
        // Opacities multiply down the tree, so a panel at 0.5 inside another at 0.5 shows at 0.25.
        placement.alpha *= std::clamp(panel->alpha, 0.0f, 1.0f);
        // The clip is a canvas area, so a panel on another layer doesn't narrow it.
        if (panel->clips() && placement.layer == 0) {
            placement.clip =
                placement.clip.intersection(panel->clip_rect().transformed(object.world_matrix()));
        }
    }
    return placement;
}

DrawPlacement inherited_by(Object& object) {
    // Recurses up to the root first, so that nearer settings replace or narrow those from further
    // up.
    return descend(object.parent() ? inherited_by(*object.parent()) : DrawPlacement{}, object);
}

void add_entries(const DrawPlacement& placement, std::vector<DrawPlacement>& order) {
    const std::size_t before = order.size();
    for (Component* component : placement.object->components()) {
        auto* drawable = dynamic_cast<Drawable*>(component);
        if (drawable && drawable->is_enabled()) {
            order.push_back(placement);
            order.back().drawable = drawable;
            order.back().depth = drawable->depth;
        }
    }
    // An object without an enabled drawable still gets one entry, with a null drawable. That keeps
    // placement_of from reading an empty list, and whoever draws the order has to test for null.
    if (order.size() == before) {
        order.push_back(placement);
    }
}

bool is_out_of_sight(const Object& object, const DrawPlacement& above) {
    const Panel* panel = object.find<Panel>();
    return panel && panel->has_extent() && object.layer() == 0 &&
           panel->world_extent().intersection(above.clip).empty();
}

void collect(const std::vector<Object*>& objects, const DrawPlacement& above,
             std::vector<DrawPlacement>& order) {
    for (Object* object : objects) {
        // Skipping an object skips its whole subtree.
        if (object->is_shown() && !is_out_of_sight(*object, above)) {
            const DrawPlacement placement = descend(above, *object);
            add_entries(placement, order);
            collect(object->children(), placement, order);
        }
    }
}

void sort_back_to_front(std::vector<DrawPlacement>& order) {
    const auto key = [](const DrawPlacement& entry) {
        return std::pair{entry.panel_depth, entry.depth};
    };
    if (!std::ranges::is_sorted(order, {}, key)) {
        // The sort has to be stable: entries of equal depth stay in tree order, with parents
        // behind their children.
        std::ranges::stable_sort(order, {}, key);
    }
}

void draw_entry(const DrawPlacement& entry, const Rect& clip, DrawList& list) {
    Drawable& drawable = *entry.drawable;
    // An opacity above 1 is held to 1 first, or it would cancel out part of a panel's fading.
    const Color color = drawable.color.with_alpha(std::min(drawable.color.a, 1.0f) * entry.alpha);
    if (color.a > 0) {
        list.set_clip(entry.clip.intersection(clip));
        drawable.engine().guard(&drawable, "drawing", [&] {
            drawable.draw(list, {color, drawable.grey, drawable.additive});
        });
    }
}

void draw_camera(const Camera& camera, const std::vector<DrawPlacement>& order, DrawList& list) {
    const Rect clip = inherited_by(camera.object()).clip.intersection(camera.viewport);
    list.set_clip(clip);
    // The background goes in before the camera's view is set, as the viewport is a canvas area. A
    // clear background adds nothing to the list.
    list.picture(stock_pictures::white, Matrix{1}, camera.viewport, {camera.background});
    list.set_view(camera.view());
    if (const std::optional<Lighting> lighting = Light::seen_by(camera)) {
        list.set_lighting(*lighting);
    }
    // Solid drawables go first, so that the others are added over them whatever their depths.
    for (const bool solids : {true, false}) {
        for (const DrawPlacement& entry : order) {
            if (entry.drawable && camera.sees(entry.layer) &&
                entry.drawable->is_solid() == solids) {
                draw_entry(entry, clip, list);
            }
        }
    }
    // Back to the flat view for the canvas entries that follow.
    list.set_view({});
}

}  // namespace

std::vector<DrawPlacement> draw_order(const Engine& engine) {
    std::vector<DrawPlacement> order;
    collect(engine.roots(), {}, order);
    sort_back_to_front(order);
    return order;
}

DrawPlacement placement_of(Object& object) {
    std::vector<DrawPlacement> entries;
    add_entries(inherited_by(object), entries);
    sort_back_to_front(entries);
    // The last entry after sorting is the object's frontmost drawable.
    return entries.back();
}

void draw_scene(Engine& engine, DrawList& list) {
    list.clear();
    const std::vector<DrawPlacement> order = draw_order(engine);
    // A copy, since sorting the system's own list would lose the order of enabling that find_main
    // relies on.
    std::vector<Camera*> cameras = Camera::all_active(engine);
    std::ranges::sort(cameras, {}, [](const Camera* camera) {
        return std::pair{camera->depth, camera->serial()};
    });

    auto camera = cameras.begin();
    // The iterator is shared between calls and only moves forward, so each camera is drawn once.
    // With cameras at depths 0 and 5 and panels at 0, 3 and 7, the first goes before panel 0 and
    // the second just before panel 7.
    const auto draw_cameras_up_to = [&](int depth) {
        for (; camera != cameras.end() && (*camera)->depth <= depth; ++camera) {
            draw_camera(**camera, order, list);
        }
    };
    for (const DrawPlacement& entry : order) {
        if (entry.drawable && entry.layer == 0) {
            draw_cameras_up_to(entry.panel_depth);
            draw_entry(entry, whole_canvas, list);
        }
    }
    // Cameras deeper than the last canvas entry, or all of them if there is none, are still
    // waiting here.
    draw_cameras_up_to(std::numeric_limits<int>::max());
}

}  // namespace platform
