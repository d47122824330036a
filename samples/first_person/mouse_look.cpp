/*
 * Splits mouse look between two objects: one turns about the vertical axis, the other tilts. The
 * turn is added to the object's present rotation, while the tilt is accumulated in rotationY,
 * which recoil also raises.
 */
#include "samples/first_person/mouse_look.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/scene/describe.h"

namespace samples {

using namespace platform;

void playerrotate::describe(Description<playerrotate> type) {
    DECLARE(type, sensitivityX, normalSens, speed, smooth, rotationX);
}

void playerrotate::on_frame() {
    // Copied anew each frame, so a lasting change of sensitivity has to go into normalSens.
    sensitivityX = normalSens;
    rotationX = input().axis("Mouse X") * sensitivityX * smooth * (frame_time() * speed);
    object().set_rotation(euler({0, euler_angles(object().rotation()).y + rotationX, 0}));
}

void camerarotate::describe(Description<camerarotate> type) {
    DECLARE(type, sensitivityY, normalSens, minimumY, maximumY, speed, smooth, rotationY, stop);
    DECLARE(type, dorecoil);
}

void camerarotate::dorecoil(float recoil) {
    constexpr float kick_degrees_a_second = 20;
    rotationY += frame_time() * recoil * kick_degrees_a_second;
}

void camerarotate::on_frame() {
    if (input().key_pressed("Escape")) {
        stop = !stop;
    }
    input().set_cursor_lock(stop ? CursorLock::Confined : CursorLock::Locked);
    input().set_cursor_visible(stop);

    sensitivityY = normalSens;
    rotationY += input().axis("Mouse Y") * sensitivityY * smooth * (frame_time() * speed);
    // Clamping the stored tilt, and not just the rotation, also bounds what dorecoil added and
    // leaves no excess to unwind at the limit.
    rotationY = std::clamp(rotationY, minimumY, maximumY);
    object().set_rotation(euler({-rotationY, euler_angles(object().rotation()).y, 0}));
}

}  // namespace samples
