#pragma once

#include "samples/first_person/kit.h"

namespace platform {
class CharacterCapsule;
}  // namespace platform

namespace samples {

class playercontroller;

/// Holds the weapons before the view. It leans them into a sidestep, bobs them with the stride and
/// lets them spring at a landing.
class WeaponRoot : public KitBehaviour {
public:
    static void describe(Description<WeaponRoot> type);

    Ref<playercontroller> player;
    float moveSpeed = 8;
    float headbobSpeed = 0.5f;
    float maxSway = 10;
    float bobX = 0.1f;
    float bobY = 0.2f;
    float aimbob = 0.5f;
    float normalbob = 1;
    float jumplandMove = 0.1f;
    float jumplandRotation = 20;
    float springElastic = 1.1f;
    float springDampen = 0.8f;
    float springVelocityThreshold = 0.1f;
    float springPositionThreshold = 0.1f;

    float currentsway = 0;
    float currentbob = 0;
    float currentrotation = 0;
    float headbobStepCounter = 0;
    float springPos = 0;
    float springVelocity = 0;
    Vec3 parentLastPosition{0};
    Vec3 startPosition{0};
    Vec3 wantedposition{0};

private:
    void on_start() override;
    void on_frame() override;

    void spring(float rise);
    void count_steps(float distance);
    void lean();

    Ref<platform::CharacterCapsule> capsule_;
    Ref<Object> parent_;
};

}  // namespace samples
