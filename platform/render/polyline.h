#pragma once

#include "platform/render/drawable.h"
#include "platform/render/fields.h"

namespace platform {

/// A ribbon through some points that always faces the viewer.
class Polyline : public Drawable {
public:
    static void describe(Description<Polyline> type);

    std::vector<Vec3> points;
    /// Whether the points are in the world or in the object's own space.
    bool world_space = true;
    /// At the first point and at the last. It grows with the object's scale.
    Range width{1};
    /// A dark edge on either side, in world units.
    float outline = 0;

    void draw(DrawList& list, const Paint& paint) override;
};

}  // namespace platform
