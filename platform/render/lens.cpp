/*
 * Turns a camera's place and lens into a matrix from world to canvas, and canvas points back into
 * world rays.
 */
#include "platform/render/lens.h"

#include <glm/gtc/quaternion.hpp>

namespace platform {

float Lens::magnification() const {
    // A height of 1280 with a half height of 6.4 gives 100 pixels a unit.
    return viewport.size().y / 2 /
           (orthographic ? half_height : std::tan(glm::radians(field_of_view) / 2));
}

View Lens::view_from(Vec3 position, Rotation rotation) const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // A rotation's transpose is its inverse.
    Matrix to_viewer{glm::transpose(axes)};
    to_viewer[3] = {-(position * axes), 1};

    const float reach = far - near;
    Matrix projection{magnification()};
    if (orthographic) {
        projection[2] = {0, 0, 2 / reach, 0};
        projection[3] = {viewport.centre(), -(far + near) / reach, 1};
    } else {
        // The last 1 makes w the distance ahead, so the division by w shrinks far things and
        // leaves the viewport's centre as a plain offset. Depth runs from -1 at near to 1 at far.
        projection[2] = {viewport.centre(), (far + near) / reach, 1};
        projection[3] = {0, 0, -2 * far * near / reach, 0};
    }
    return {projection * to_viewer, axes[0], axes[1], axes[2], true};
}

Ray Lens::ray_from(Vec3 position, Rotation rotation, Vec2 canvas_point) const {
    const Vec2 aside = (canvas_point - viewport.centre()) / magnification();
    if (orthographic) {
        return {position + rotation * Vec3{aside, 0}, rotation * Vec3{0, 0, 1}};
    }
    return {position, rotation * glm::normalize(Vec3{aside, 1})};
}

}  // namespace platform
