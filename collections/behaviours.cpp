/*
 * Adds this module's component classes to the registry it is handed, as one step of
 * app::register_everything; a new component class of the collections needs its own line here.
 */
#include "collections/behaviours.h"

#include "collections/character_icon.h"
#include "collections/character_inven.h"
#include "collections/pet_inven.h"
#include "collections/popup_character_info.h"
#include "collections/weapon_inven.h"
#include "platform/scene/registry.h"

namespace collections {

void register_behaviours(platform::Registry& registry) {
    registry.add<Character_Inven>();
    registry.add<Character_Icon>();
    registry.add<CharaceterIcon_CombatScean>();
    registry.add<Popup_CharacterInfo>();
    registry.add<Weapon_Inven>();
    registry.add<WeaponItem_Object>();
    registry.add<Pet_Inven>();
    registry.add<Pet_ItemObject>();
}

}  // namespace collections
