/*
 * Registers the folder's skill, card and weapon behaviours with the platform's registry, which
 * scene files depend on to find them.
 */
#include "combat_skills/behaviours.h"

#include "combat_skills/bullet_move.h"
#include "combat_skills/card_effects.h"
#include "combat_skills/card_manager.h"
#include "combat_skills/character_icon.h"
#include "combat_skills/skill_manager.h"
#include "combat_skills/taming.h"
#include "combat_skills/two_hands_sword.h"
#include "combat_skills/weapon_anim.h"
#include "combat_skills/weapon_icon.h"
#include "combat_skills/weapon_manager.h"
#include "platform/scene/registry.h"

namespace combat_skills {

void register_behaviours(platform::Registry& registry) {
    // A new behaviour needs its header included above and its type added to one of these lists.
    registry.add<SkillManager, Taming, BulletMove>();
    registry.add<CardManager, CharacterIcon_Templet, BulletFlight, EffectSound>();
    registry.add<WeaponManager, WeaponIconCombatScene, Weapon_Anim, TwoHandsSword_Ani>();
}

}  // namespace combat_skills
