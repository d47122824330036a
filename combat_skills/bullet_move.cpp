/*
 * Moves a projectile a step each frame along the line from its start marker to the enemy, and ends
 * it when its time runs out or when it touches the enemy, whose hit points it then lowers.
 */
#include "combat_skills/bullet_move.h"

#include "combat/pop_ups.h"
#include "core/status_manager.h"
#include "core/whole.h"
#include "platform/physics/solid.h"
#include "platform/scene/describe.h"

namespace combat_skills {

void BulletMove::describe(Description<BulletMove> type) {
    DECLARE(type, Damage, Speed, LifeTime, Direction, Target, StartPosition, StatusManager);
    DECLARE(type, OnContact);
}

void BulletMove::on_create() {
    if (!StatusManager) {
        StatusManager = find<core::StatusManager>("StatusManager");
    }
}

void BulletMove::on_frame() {
    LifeTime -= frame_time();
    if (LifeTime <= 0) {
        object().destroy();
    }
    // The enemy and the start marker are looked up anew each frame, so the way follows the enemy
    // if it moves.
    Target = engine().find("Enemy");
    // Switched on only now, so that a battle without projectiles simulates nothing.
    if (auto* body = Target->find<platform::Solid>()) {
        body->set_enabled(true);
    }
    StartPosition = engine().find("BulletStartPosition");
    // The difference is not normalised, so Speed counts whole ways per second: at Speed 2, a frame
    // of 0.1 seconds gives a step as long as a fifth of the way.
    Direction = Target->world_position() - StartPosition->world_position();
    const Vec3 step = object().world_rotation() * (Direction * Speed * frame_time());
    object().set_world_position(object().world_position() + step);
}

void BulletMove::OnContact(Ref<Object> other) {
    if (other->tag() != "Enemy") {
        return;
    }
    core::add_to(StatusManager->Enemy_Current_HP, core::truncated(-Damage));
    object().destroy();
    find<combat::EndFx>("EndFX")->Demaged_FX();
}

}  // namespace combat_skills
