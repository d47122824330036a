/*
 * Does the whole blast in one pass when the object is created, namely sound, push and damage;
 * after that the object only waits out its timed removal.
 */
#include "samples/first_person/explosion_force.h"

#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/physics/solid.h"
#include "platform/scene/describe.h"

namespace samples {

using namespace platform;

void explosionForce::describe(Description<explosionForce> type) {
    DECLARE(type, radius, power, waitTime, damage, explodeSounds, myaudio);
}

void explosionForce::on_create() {
    myaudio = object().get<AudioSource>();
    object().destroy(waitTime);
    play_another(*myaudio, explodeSounds);
    blast_bodies(power, radius);
    const Vec3 origin = object().world_position();
    // One message goes out for each solid found, with the same damage at the rim as at the centre.
    for (const Solid* solid : engine().system<Physics>().overlap_sphere(origin, radius)) {
        solid->object().send_upward("Damage", damage);
    }
}

}  // namespace samples
