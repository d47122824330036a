/*
 * Sets the pose of an object or camera anew in each frame, in three ways. Floating and
 * PingPonf_Rotate compute it from the engine's clock, so no error adds up, while the other
 * spinning ones add a step of rate times frame time through turn(). RotatePerPoint and CameraZoom
 * write the fields that sliders set, over whatever else moved the object. Camera_Size instead
 * changes the main camera's view height.
 */
#include "samples/effects/movers.h"

#include <cmath>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"

namespace samples {

namespace {

void turn(Object& object, Vec3 degrees) {
    // Multiplying on the right turns about the object's own axes; normalizing stops rounding from
    // stretching the quaternion over many frames.
    object.set_rotation(glm::normalize(object.rotation() * platform::euler(degrees)));
}

/// Runs from 0 up to `length` and back as `travelled` grows.
float ping_pong(double travelled, float length) {
    // The remainder lies within half a period of 0, and its size is the swing: at length 90, a
    // travel of 100 gives remainder(100, 180) = -80, so 80 on the way back. A length of 0 would
    // make it NaN.
    return length > 0 ? static_cast<float>(std::abs(std::remainder(travelled, 2 * length))) : 0;
}

}  // namespace

void Floating::describe(Description<Floating> type) {
    DECLARE(type, amplitude, speed, tempVal, tempPos);
}

void Floating::on_start() {
    tempVal = object().world_position().y;
}

void Floating::on_frame() {
    tempPos.y = tempVal + amplitude * static_cast<float>(std::sin(speed * engine().time()));
    object().set_world_position(tempPos);
}

void PingPonf_Rotate::describe(Description<PingPonf_Rotate> type) {
    DECLARE(type, Rotate_X, Speed_X, Rotate_Y, Speed_Y, Rotate_Z, Speed_Z);
}

void PingPonf_Rotate::on_frame() {
    const double time = engine().time();
    object().set_rotation(
        platform::euler({ping_pong(Speed_X * time, Rotate_X), ping_pong(Speed_Y * time, Rotate_Y),
                         ping_pong(Speed_Z * time, Rotate_Z)}));
}

void RotateObjects::describe(Description<RotateObjects> type) {
    DECLARE(type, speedX, speedY, speedZ);
}

void RotateObjects::on_frame() {
    turn(object(), Vec3{speedX, speedY, speedZ} * frame_time());
}

void RotateOnce::describe(Description<RotateOnce> type) {
    DECLARE(type, rotationleft, rotationspeed, finished, Adjustfinished);
}

void RotateOnce::on_frame() {
    const float step = rotationspeed * frame_time();
    // At 500 degrees a second and 0.02 s a frame, step is 10: 35 such turns leave 10, which is not
    // more than step, so the last turn below takes exactly what is left.
    if (finished == 0 && rotationleft > step) {
        turn(object(), {0, step, 0});
        rotationleft -= step;
        return;
    }
    // A whole turn changes nothing, and leaving it out keeps rounding from building up.
    if (rotationleft != full_turn) {
        turn(object(), {0, rotationleft, 0});
    }
    rotationleft = full_turn;
    finished = 1;
}

void RotatePerFrame::describe(Description<RotatePerFrame> type) {
    DECLARE(type, speed, AdjustSpeed);
}

void RotatePerFrame::on_frame() {
    turn(object(), {0, speed * frame_time(), 0});
}

void RotatePerPoint::describe(Description<RotatePerPoint> type) {
    DECLARE(type, point_x, point_y, point_z, AdjustPoint_x, AdjustPoint_y, AdjustPoint_z);
}

void RotatePerPoint::on_frame() {
    object().set_world_rotation(platform::euler({point_x, point_y, point_z}));
}

void CameraZoom::describe(Description<CameraZoom> type) {
    DECLARE(type, position_X, position_Y, position_Z);
    DECLARE(type, AdjustPosition_X, AdjustPosition_Y, AdjustPosition_Z);
}

void CameraZoom::on_frame() {
    object().set_position({position_X, position_Y, position_Z});
}

void Camera_Size::describe(Description<Camera_Size> type) {
    DECLARE(type, distance, distanceMin, distanceMax);
}

void Camera_Size::on_frame() {
    constexpr float distance_per_notch = -5;
    // A positive axis value lowers distance, so less of the scene shows: 0.1 takes off 0.5.
    distance += engine().system<platform::Input>().axis("Mouse ScrollWheel") * distance_per_notch;
    distance =
        glm::clamp(distance, static_cast<float>(distanceMin), static_cast<float>(distanceMax));
    const Ref<platform::Camera> camera = platform::Camera::find_main(engine());
    camera->half_height = distance;
}

}  // namespace samples
