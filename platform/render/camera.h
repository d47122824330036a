#pragma once

#include <optional>

#include "platform/render/lens.h"
#include "platform/scene/component.h"

namespace platform {

/// Looks along its object's z axis and draws the objects of some layers into a part of the canvas.
/// The canvas itself, which is layer 0, needs none.
class Camera : public Component, public Lens {
public:
    static void describe(Description<Camera> type);

    /// The active camera marked `main`, the latest if there are several; null when there is none.
    static Camera* find_main(Engine& engine);
    /// Every active camera, in the order in which they became so.
    static const std::vector<Camera*>& all_active(Engine& engine);

    std::vector<int> layers;
    /// Fills the viewport first, unless it is clear.
    Color background{0, 0, 0, 0};
    /// Its picture lies in front of panels of a lower depth and behind the rest.
    int depth = 0;
    bool main = false;

    bool sees(int layer) const;
    View view() const;
    Ray ray_through(Vec2 canvas_point) const;
    /// Where a point of the world shows; nothing when it is behind the camera.
    std::optional<Vec2> canvas_point(Vec3 world_point) const;

private:
    void on_enable() override;
    void on_disable() override;
};

}  // namespace platform
