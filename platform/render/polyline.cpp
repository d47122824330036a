/*
 * Brings the points into world space and draws them as one ribbon, or as two with the outline
 * first, so that the line covers its middle.
 */
#include "platform/render/polyline.h"

#include "platform/render/draw_list.h"
#include "platform/scene/describe.h"

namespace platform {

void Polyline::describe(Description<Polyline> type) {
    Drawable::describe(type);
    DECLARE(type, points, world_space, width, outline);
}

void Polyline::draw(DrawList& list, const Paint& paint) {
    std::vector<Vec3> in_world = points;
    for (Vec3& point : in_world) {
        point = world_space ? point : object().to_world(point);
    }
    const float scale = std::abs(object().world_scale().x);
    if (outline > 0) {
        // The edge shows on both sides: a scaled width of 4 with an outline of 1 needs 6.
        list.line(in_world, width.from * scale + 2 * outline, width.to * scale + 2 * outline,
                  {ink.with_alpha(paint.color.a)});
    }
    list.line(in_world, width.from * scale, width.to * scale, paint);
}

}  // namespace platform
