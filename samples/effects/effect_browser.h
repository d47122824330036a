#pragma once

#include "platform/animation/animator.h"
#include "platform/render/label.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/registry.h"

namespace samples {

using namespace platform::vocabulary;

/// Shows effect templates one at a time, leafed through with the arrow keys.
class FTMC01_ClickToSpawn : public Behaviour {
public:
    static void describe(Description<FTMC01_ClickToSpawn> type);

    Ref<Object> camObject;
    Ref<Object> lightObject;
    Ref<Object> robotObject;
    Ref<platform::Label> nameLabel;
    std::vector<Ref<Object>> effects;
    int particleNum = 0;
    Ref<Object> spawned;
    /// False while a copy is due.
    bool checkEffect = false;
    bool checkChara = true;
    bool checkLight = true;
    bool checkCamera = true;
    Ref<platform::Animator> camAnim;

    void OnClick_cam();
    void OnClick_light();
    void OnClick_chara();

private:
    void on_start() override;
    void on_frame() override;
    void leaf(int step);
};

/// An effect that fades and then removes itself.
class FTMC01_DeadTime : public Behaviour {
public:
    static void describe(Description<FTMC01_DeadTime> type);

    // In seconds from its creation.
    float deadTime = 0;
    float startFade = 0;
    float counter = 0;
    bool counterSwitch = false;
    std::vector<Ref<platform::Animator>> anim;

private:
    void on_create() override;
    void on_frame() override;
};

/// Notes the scale that an effect was made at.
class ParticleSystemScaler : public Behaviour {
public:
    static void describe(Description<ParticleSystemScaler> type);

    float particlesScale = 1;
    float oldScale = 0;

private:
    void on_start() override { oldScale = particlesScale; }
};

/// Marks an effect as a projectile.
class Projectile : public Behaviour {
public:
    static void describe(Description<Projectile>) {}
};

}  // namespace samples
