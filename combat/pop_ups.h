#pragma once

// The small behaviours on the battle's pop-ups and effects. Each acts from the moment it is made.

#include "combat/forward.h"

namespace combat {

/// Pops a number large, lets it shrink and fades it out.
class Countertext_VFX : public Behaviour {
public:
    static void describe(Description<Countertext_VFX> type);

    /// Carries the label.
    Ref<Object> This;
    float Up = 0;
    float Scale = 1;

private:
    void on_create() override;
    Routine CounterText();
};

/// Marks a counting text; it does nothing.
class CountText : public Behaviour {
public:
    static void describe(Description<CountText> type);
};

/// Destroys an object after a time.
class Destroy_ObjectThis : public Behaviour {
public:
    static void describe(Description<Destroy_ObjectThis> type);

    float DestroyTime = 0;
    Ref<Object> This;

private:
    void on_create() override;
    Routine Destroy();
};

/// Lets its object float upward, and then destroys it.
class Enemy_Damaged : public Behaviour {
public:
    static void describe(Description<Enemy_Damaged> type);

    /// Units a second.
    float MoveSpeed = 0;
    float DestroyTme = 0;

    void Move();

private:
    void on_create() override;
    void on_frame() override { Move(); }
    Routine Delete();
};

/// Holds the effect with which a projectile ends.
class EndFx : public Behaviour {
public:
    static void describe(Description<EndFx> type);

    Ref<Object> EndFX, EndFXParent;
    float ContinueTime = 0;

    /// Told of each projectile that hits; it shows nothing.
    void Demaged_FX() {}
    Routine EndFXShot();
};

}  // namespace combat
