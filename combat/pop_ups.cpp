/*
 * Runs short timed effects on scene objects. The number, the timed destroyer and the floating
 * object each start a routine by name when they are created, so those names must also be declared
 * in `describe`. The first only fades its label, while the other two destroy an object once their
 * wait is over. The closing effect of `EndFx` runs only when its routine is started from
 * elsewhere.
 */
#include "combat/pop_ups.h"

#include "combat/effects.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"

namespace combat {

void Countertext_VFX::describe(Description<Countertext_VFX> type) {
    DECLARE(type, This, Up, Scale, CounterText);
}

void Countertext_VFX::on_create() {
    start("CounterText");
}

Routine Countertext_VFX::CounterText() {
    constexpr float beat = 0.033f;
    constexpr int shrinking_steps = 5;

    This->set_scale(Scale);
    co_await seconds(beat);
    for (int step = 1; step <= shrinking_steps; ++step) {
        co_await seconds(beat);
        // Step 1 gives 8.667 times `Scale` and step 5 gives 3.335 times, so the number leaps up
        // after two beats and then shrinks evenly, without returning to `Scale`.
        const float size = Scale * (10 - 1.333f * static_cast<float>(step));
        This->set_scale({size, size, 1});
    }

    // Works on a copy of the colour and writes it back after each wait; a label that starts fully
    // transparent skips the loop.
    for (Color color = This->get<Label>().color; color.a > 0;) {
        color.a -= 0.1f;
        co_await seconds(0.05f);
        This->get<Label>().color = color;
    }
}

void CountText::describe(Description<CountText>) {}

void Destroy_ObjectThis::describe(Description<Destroy_ObjectThis> type) {
    DECLARE(type, DestroyTime, This, Destroy);
}

void Destroy_ObjectThis::on_create() {
    start("Destroy");
}

Routine Destroy_ObjectThis::Destroy() {
    co_await seconds(DestroyTime);
    This->destroy();
}

void Enemy_Damaged::describe(Description<Enemy_Damaged> type) {
    DECLARE(type, MoveSpeed, DestroyTme, Move, Delete);
}

void Enemy_Damaged::on_create() {
    start("Delete");
}

void Enemy_Damaged::Move() {
    // Up is the object's own, so a tilted object drifts along its tilt.
    const Vec3 up = object().rotation() * Vec3{0, 1, 0};
    object().set_position(object().position() + up * (MoveSpeed * frame_time()));
}

Routine Enemy_Damaged::Delete() {
    co_await seconds(DestroyTme);
    object().destroy();
}

void EndFx::describe(Description<EndFx> type) {
    DECLARE(type, EndFX, EndFXParent, ContinueTime, Demaged_FX, EndFXShot);
}

Routine EndFx::EndFXShot() {
    // The copy is held across the wait so that it, and not the template, is destroyed.
    const Ref<Object> effect = spawn(*EndFX, *EndFXParent, {0, 0, -1}, {0.02f, 0.02f, 1});
    co_await seconds(ContinueTime);
    effect->destroy();
}

}  // namespace combat
