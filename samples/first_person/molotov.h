#pragma once

#include "samples/first_person/weapon.h"

namespace samples {

/// A bottle that is lit and thrown, after which the next is taken from the reserve.
class molotov : public HandWeapon {
public:
    static void describe(Description<molotov> type);

    molotov();

    float idleAnimSpeed = 0.4f;
    float throwforce = 200;
    bool canfire = true;
    std::string emptyAnim = "empty";
    Ref<Object> projectile;
    Ref<Object> lighterparticles;
    Ref<Object> bottleparticles;
    Ref<Object> handmolotov;

    void onstart() override;
    void doRetract();
    void fire();
    Routine throwprojectile(float waitTime);

private:
    void on_frame() override;

    void refill();
};

}  // namespace samples
