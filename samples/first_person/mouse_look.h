#pragma once

#include "samples/first_person/kit.h"

namespace samples {

/// Turns the player's body left and right with the mouse.
class playerrotate : public KitBehaviour {
public:
    static void describe(Description<playerrotate> type);

    float sensitivityX = 6;
    float normalSens = 6;
    float speed = 1;
    float smooth = 0.5f;
    /// This frame's turn, in degrees.
    float rotationX = 0;

private:
    void on_frame() override;
};

/// Tilts the view with the mouse, and keeps the cursor locked until Escape lets it go.
class camerarotate : public KitBehaviour {
public:
    static void describe(Description<camerarotate> type);

    float sensitivityY = 6;
    float normalSens = 6;
    float minimumY = -70;
    float maximumY = 70;
    float speed = 1;
    float smooth = 0.5f;
    /// The tilt in degrees; positive is up.
    float rotationY = 0;
    /// Whether the cursor is released.
    bool stop = false;

    /// Kicks the view up.
    void dorecoil(float recoil);

private:
    void on_frame() override;
};

}  // namespace samples
