/*
 * Adds the first-person behaviour types to the given registry in three calls that take the types
 * as template arguments, so a new behaviour needs its header above and its name in one of the
 * lists.
 */
#include "samples/first_person/behaviours.h"

#include "platform/scene/registry.h"
#include "samples/first_person/automatic_gun.h"
#include "samples/first_person/creeper.h"
#include "samples/first_person/door1.h"
#include "samples/first_person/explosion_force.h"
#include "samples/first_person/grenades.h"
#include "samples/first_person/ladder.h"
#include "samples/first_person/light_flicker.h"
#include "samples/first_person/molotov.h"
#include "samples/first_person/mouse_look.h"
#include "samples/first_person/playercontroller.h"
#include "samples/first_person/try_again_notice.h"
#include "samples/first_person/weapon.h"
#include "samples/first_person/weapon_root.h"
#include "samples/first_person/weaponselector.h"

namespace samples {

void register_first_person(platform::Registry& registry) {
    registry.add<playercontroller, playerrotate, camerarotate, Ladder, TryAgainNotice>();
    // AutomaticGun itself is left out: its refill() is pure virtual, so only subclasses such as
    // Minigun and PulseGun can be made.
    registry.add<weaponselector, WeaponRoot, molotov, genericShooter, Minigun, PulseGun,
                 GrenadeThrower, Explosive>();
    registry.add<creeper, door1, explosionForce, Lightflicker, FadingLight>();
}

}  // namespace samples
