#pragma once

#include "platform/scene/behaviour.h"

namespace samples {

using namespace platform::vocabulary;

// Behaviours that move or turn their own object. Angles are in degrees, speeds in degrees a second.

/// Bobs about the height at which it starts.
class Floating : public Behaviour {
public:
    static void describe(Description<Floating> type);

    float amplitude = 0;
    float speed = 0;
    float tempVal = 0;
    /// Its x and z are where the object floats, in the world.
    Vec3 tempPos{0};

private:
    void on_start() override;
    void on_frame() override;
};

/// Swings about each axis between 0 and an angle.
class PingPonf_Rotate : public Behaviour {
public:
    static void describe(Description<PingPonf_Rotate> type);

    float Rotate_X = 1;
    float Speed_X = 0;
    float Rotate_Y = 1;
    float Speed_Y = 0;
    float Rotate_Z = 1;
    float Speed_Z = 0;

private:
    void on_frame() override;
};

/// Tumbles about its own axes.
class RotateObjects : public Behaviour {
public:
    static void describe(Description<RotateObjects> type);

    float speedX = 0;
    float speedY = 0;
    float speedZ = 0;

private:
    void on_frame() override;
};

/// Makes one full turn each time `finished` is set to 0.
class RotateOnce : public Behaviour {
public:
    static void describe(Description<RotateOnce> type);

    static constexpr float full_turn = 360;

    float rotationleft = full_turn;
    float rotationspeed = 500;
    float finished = 1;

    void Adjustfinished(float newfinished) { finished = newfinished; }

private:
    void on_frame() override;
};

/// Spins about its own up axis.
class RotatePerFrame : public Behaviour {
public:
    static void describe(Description<RotatePerFrame> type);

    float speed = 10;

    void AdjustSpeed(float newSpeed) { speed = newSpeed; }

private:
    void on_frame() override;
};

/// Holds three angles in the world.
class RotatePerPoint : public Behaviour {
public:
    static void describe(Description<RotatePerPoint> type);

    float point_x = 0;
    float point_y = 0;
    float point_z = 0;

    void AdjustPoint_x(float angle) { point_x = angle; }
    void AdjustPoint_y(float angle) { point_y = angle; }
    void AdjustPoint_z(float angle) { point_z = angle; }

private:
    void on_frame() override;
};

/// Holds a camera at a place that sliders set.
class CameraZoom : public Behaviour {
public:
    static void describe(Description<CameraZoom> type);

    float position_X = 1;
    float position_Y = 1;
    float position_Z = 1;

    void AdjustPosition_X(float position) { position_X = position; }
    void AdjustPosition_Y(float position) { position_Y = position; }
    void AdjustPosition_Z(float position) { position_Z = position; }

private:
    void on_frame() override;
};

/// Zooms the main camera, an orthographic one, with the mouse wheel.
class Camera_Size : public Behaviour {
public:
    static void describe(Description<Camera_Size> type);

    float distance = 3;
    int distanceMin = 3;
    int distanceMax = 20;

private:
    void on_frame() override;
};

}  // namespace samples
