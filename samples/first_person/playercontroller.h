#pragma once

#include <optional>

#include "platform/physics/layer_mask.h"
#include "samples/first_person/kit.h"

namespace platform {
class Animator;
class CharacterCapsule;
class Image;
class Label;
}  // namespace platform

namespace samples {

class playerrotate;
class weaponselector;

/// The walker: moves its capsule by the keys, jumps, crouches, runs and climbs, and keeps its hit
/// points until a dead copy takes its place.
class playercontroller : public KitBehaviour {
public:
    static void describe(Description<playercontroller> type);

    /// The view, whose heading steers the movement.
    Ref<Object> mycamera;
    /// Carries that heading without the tilt.
    Ref<Object> reference;
    Ref<Object> recoilCamera;

    /// The upward speed that a jump gives.
    float jumpHeight = 2;
    float jumpinterval = 1.5f;
    float nextjump = 1.2f;
    float gravity = 20;
    float speed = 0;
    float normalspeed = 4;
    float runspeed = 8;
    float crouchspeed = 1;

    float normalHeight = 2;
    float crouchHeight = 1;
    /// Whether the next press of "Crouch" asks for the crouched posture.
    bool crouching = false;
    float camerahighposition = 1.75f;
    float cameralowposition = 0.9f;
    float cameranextposition = 0;
    float cameranewpositionY = 0;
    /// What leaves no room to stand up.
    platform::LayerMask mask;

    Vec3 forward{0, 0, 1};
    Vec3 right{0};
    /// Per second. Only a jump, gravity and a ladder change its vertical part.
    Vec3 moveDirection{0};
    Vec3 targetDirection{0};
    Vec3 targetVelocity{0};
    Vec3 localvelocity{0};
    bool running = false;
    bool canrun = true;
    bool canrun2 = true;

    bool canclimb = true;
    // A ladder's volume sets these four.
    bool climbladder = false;
    Vec3 ladderposition{0};
    Vec3 ladderforward{0};
    Vec3 climbdirection{0};
    float climbspeed = 2;
    /// The pull towards `ladderposition`.
    Vec3 addVector{0};

    /// The body model, which carries the animator.
    Ref<Object> playermesh;
    Vec3 playermeshNormalPosition{0};
    Vec3 playermeshForwardPosition{0};
    float dampTime = 2;

    float airTime = 0;
    /// Landing hurts after more seconds in the air than this.
    float falltreshold = 2;
    float falldamage = 0;
    bool prevGrounded = false;

    float maxhitpoints = 1000;
    float hitpoints = 1000;
    /// Per second.
    float regen = 100;
    Ref<platform::Label> healthtext;
    Ref<platform::Image> painflashtexture;
    std::vector<platform::Sound> hurtsounds;
    Ref<platform::AudioSource> myAudioSource;
    Ref<Object> Deadplayer;

    void Damage(float damage);

private:
    void on_create() override;
    void on_start() override;
    void on_frame() override;
    void on_destroy() override;

    void set_on_ladder(bool on_ladder);
    void climb(float vertical);
    void walk(float horizontal, float vertical);
    void press_crouch();
    void take_posture(bool crouched);
    void settle_view();
    void animate_body();
    void land();
    void show_health();

    Ref<platform::CharacterCapsule> capsule_;
    Ref<platform::Animator> animator_;
    Ref<playerrotate> turning_;
    Ref<weaponselector> selector_;
    std::optional<float> shown_health_;
};

}  // namespace samples
