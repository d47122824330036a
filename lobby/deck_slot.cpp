/*
 * Answers a press on a deck slot: leads to the team tab if saved progress has opened the slot, and
 * otherwise refuses with the number of stages that this slot needs, for which `UI_MapScean` must
 * be set.
 */
#include "lobby/deck_slot.h"

#include <fmt/core.h>

#include "core/deck_slots.h"
#include "core/keys.h"
#include "core/scenes.h"
#include "lobby/bars.h"
#include "lobby/ui_map_scean.h"
#include "platform/scene/describe.h"

namespace lobby {

void Dec_CombatIntro::describe(Description<Dec_CombatIntro> type) {
    DECLARE(type, DecOrder, CharacterIndex, CharacterInven, UI_MapScean);
    DECLARE(type, Press_InCombatIntroScene);
}

void Dec_CombatIntro::Press_InCombatIntroScene() {
    if (core::is_slot_open(DecOrder, save().get(core::keys::Clear_Normal_Map_Index))) {
        open_tab(engine(), core::scenes::team, tab_tag::team);
    } else {
        UI_MapScean->refuse_with_text(
            fmt::format("Need Stage {}", core::stages_for_slot(DecOrder)));
    }
}

}  // namespace lobby
