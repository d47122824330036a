#pragma once

#include "samples/first_person/kit.h"

namespace platform {
class Camera;
class ClipPlayer;
}  // namespace platform

namespace samples {

class playercontroller;
class weaponselector;

/// What every weapon has: a clip, and the fields of view that go with it.
class Weapon : public KitBehaviour {
public:
    static void describe(Description<Weapon> type);

    float normalFOV = 65;
    float weaponnormalFOV = 32;
    int currentammo = 20;
    int clipSize = 20;
    Ref<platform::Camera> weaponcamera;
    Ref<weaponselector> inventory;

protected:
    void on_start() override;

    platform::ClipPlayer& clips() const;
    /// Eases the main camera and the weapon's towards these fields of view.
    void zoom(float main_view, float weapon_view, float rate = 2) const;
};

/// A gun body that never fires. It returns the view to normal and reports its clip.
class genericShooter : public Weapon {
private:
    void on_frame() override;
};

/// A weapon that is used: it has a reserve, is drawn and put away, sways with the mouse and dips
/// for the other hand to throw a grenade.
class HandWeapon : public Weapon {
public:
    static void describe(Description<HandWeapon> type);

    /// The reserve.
    int ammo = 0;
    float speed = 1;
    float fireAnimSpeed = 1.1f;
    float runXrotation = 20;
    bool retract = false;
    bool isreloading = false;
    Vec3 normalposition{0};
    Vec3 retractPos{0};

    std::string readyAnim = "ready";
    std::string idleAnim = "idle";
    std::string fireAnim = "fire";
    std::string reloadAnim = "reload";
    std::string hideAnim = "hide";
    platform::Sound readySound;
    platform::Sound fireSound;
    platform::Sound emptySound;
    Ref<platform::AudioSource> myAudioSource;
    Ref<platform::AudioSource> fireAudioSource;

    Ref<Object> grenadethrower;
    Ref<Object> player;
    Ref<playercontroller> playercontrol;

    /// Takes the weapon up.
    virtual void onstart();
    void doNormal() { onstart(); }
    void pickAmmo(int inventoryAmmo) { ammo = inventoryAmmo; }
    Routine setThrowGrenade();

protected:
    void on_start() override;
    void on_disable() override;

    /// The steps of a frame that come before the firing.
    void carry();
    void play_ready_sound();
    /// The click of an empty weapon, unless a sound is still playing.
    void click();
    void report_reserve();
    /// A reload keeps the player from climbing and from switching weapons.
    void set_reloading(bool reloading);

private:
    float smoothed_frame_time_ = 0;
};

}  // namespace samples
