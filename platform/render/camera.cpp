/*
 * Keeps a list of enabled cameras in an engine system and converts between canvas and world points
 * for each one. Enabling appends a camera to the list and disabling removes it, so the lookups
 * read the list without walking the scene. The view, the rays and the projected points all start
 * from the object's world position and rotation.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/render/fields.h"
#include "platform/scene/describe.h"
#include "platform/scene/engine.h"

namespace platform {

namespace {

struct ActiveCameras : System {
    std::vector<Camera*> cameras;
};

}  // namespace

void Camera::describe(Description<Camera> type) {
    DECLARE(type, layers, background, depth, main);
    DECLARE(type, orthographic, field_of_view, half_height, near, far, viewport);
}

Camera* Camera::find_main(Engine& engine) {
    const std::vector<Camera*>& cameras = all_active(engine);
    // Searched from the back, so of several marked cameras the one enabled last wins.
    const auto found = std::ranges::find(cameras.rbegin(), cameras.rend(), true, &Camera::main);
    return found == cameras.rend() ? nullptr : *found;
}

const std::vector<Camera*>& Camera::all_active(Engine& engine) {
    return engine.system<ActiveCameras>().cameras;
}

void Camera::on_enable() {
    engine().system<ActiveCameras>().cameras.push_back(this);
}

void Camera::on_disable() {
    std::erase(engine().system<ActiveCameras>().cameras, this);
}

bool Camera::sees(int layer) const {
    // Layer 0 is refused even when it is listed.
    return layer != 0 && std::ranges::count(layers, layer) > 0;
}

View Camera::view() const {
    return view_from(object().world_position(), object().world_rotation());
}

Ray Camera::ray_through(Vec2 canvas_point) const {
    return ray_from(object().world_position(), object().world_rotation(), canvas_point);
}

std::optional<Vec2> Camera::canvas_point(Vec3 world_point) const {
    const glm::vec4 projected = view().projection * glm::vec4{world_point, 1};
    // Dividing by a negative w would mirror a point behind the viewer onto the canvas.
    return projected.w > 0 ? std::optional{Vec2{projected} / projected.w} : std::nullopt;
}

}  // namespace platform
