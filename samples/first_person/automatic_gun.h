#pragma once

#include "platform/physics/layer_mask.h"
#include "samples/first_person/weapon.h"

namespace samples {

/// A gun that fires for as long as the button is held, and hits at once along the view.
class AutomaticGun : public HandWeapon {
public:
    static void describe(Description<AutomaticGun> type);

    AutomaticGun();

    float aimFOV = 45;
    float weaponaimFOV = 20;
    /// How quickly the view and the spread follow the aim.
    float smoothdamping = 2;
    Vec3 aimposition{0};

    int projectilecount = 1;
    /// How far a shot strays in each unit of its way: now, from the hip and when aimed.
    float inaccuracy = 0.02f;
    float spreadNormal = 0.08f;
    float spreadAim = 0.02f;
    float force = 500;
    float damage = 50;
    float range = 100;
    float recoil = 5;
    float shotinterval = 0.2f;
    bool canaim = true;
    bool canreload = true;

    platform::LayerMask mask;
    /// The template left where a shot lands.
    Ref<Object> impact;
    platform::Sound reloadSound;

    void onstart() override;
    void doRetract();
    Routine setreload(float waitTime);

protected:
    /// Half-way through a reload, moves rounds from the reserve into the clip.
    virtual void refill() = 0;

private:
    void on_create() override;
    void on_frame() override;

    void aim();
    void reload();
    void fire();
    void shoot();

    Vec3 hip_position_{0};
    float next_shot_ = 0;
};

/// Tops its belt up, wasting nothing.
class Minigun : public AutomaticGun {
public:
    static void describe(Description<Minigun> type);

    /// The most that one reload adds.
    int ammoToReload = 20;

private:
    void refill() override;
};

/// Swaps its whole cell, and loses the charge that was left in it.
class PulseGun : public AutomaticGun {
private:
    void refill() override;
};

}  // namespace samples
