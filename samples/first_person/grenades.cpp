/*
 * Splits a throw in two: throwstuff only starts the clip, and LetGo takes the grenade off the
 * inventory and launches a copy. The copy's fuse then runs down frame by frame until an explosion
 * replaces it.
 */
#include "samples/first_person/grenades.h"

#include "platform/animation/clip_player.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/describe.h"
#include "samples/first_person/weaponselector.h"

namespace samples {

using namespace platform;

void GrenadeThrower::describe(Description<GrenadeThrower> type) {
    DECLARE(type, inventory, projectile, throwforce, throwSound);
    DECLARE(type, throwstuff, LetGo);
}

void GrenadeThrower::throwstuff() {
    object().get<ClipPlayer>().play("throwAnim");
}

void GrenadeThrower::LetGo() {
    --inventory->grenade;
    play_sound(engine(), throwSound);
    Object& grenade = projectile->copy_at(object().world_position(), object().world_rotation());
    grenade.get<RigidBody>().add_relative_force(throwforce);
}

void Explosive::describe(Description<Explosive> type) {
    DECLARE(type, explosion, fuse, fragile, OnContact);
}

void Explosive::OnContact() {
    if (fragile) {
        // Contact only empties the fuse and leaves the blast to on_frame, so several touches
        // within a frame still give one explosion.
        fuse = 0;
    }
}

void Explosive::on_frame() {
    fuse -= frame_time();
    if (fuse <= 0) {
        explosion->copy_at(object().world_position());
        object().destroy();
    }
}

}  // namespace samples
