/*
 * Registers the behaviours of the battle, its effects and its loading scenes, and completes the
 * description of the effects service.
 */
#include "combat/behaviours.h"

#include "combat/enemy.h"
#include "combat/game_manager.h"
#include "combat/infinity_attack.h"
#include "combat/loading_scenes.h"
#include "combat/main_ui.h"
#include "combat/pop_ups.h"
#include "combat/stage.h"
#include "core/vfx.h"
#include "platform/scene/registry.h"

namespace combat {

void register_behaviours(platform::Registry& registry) {
    registry.add<GameManager, Stage, Enemy_New, MainUI, InfinityAttack>();
    registry.add<Countertext_VFX, CountText, Destroy_ObjectThis, Enemy_Damaged, EndFx>();
    registry.add<loading_EnterCombat, Loading_ExitCombat, Loading_Exit_Combat_NewStage,
                 Loading_Exit_Combat_Dead>();
    // `VFX` is a core class, so it is not added here. Its existing description only gains the
    // battle methods, which are defined in this folder.
    core::VFX::describe_battle_effects(registry.description<core::VFX>());
}

}  // namespace combat
