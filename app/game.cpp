/*
 * Gathers the component classes of the platform and the game's modules into one registry, and
 * lists the scenes in build order. registry() fills its registry through register_everything on
 * the first call and hands out that same constant object afterwards, while engine_options() makes
 * a new value for its caller to change. Scene entry reads the list by position as well as by name.
 */
#include "app/game.h"

#include "collections/behaviours.h"
#include "combat/behaviours.h"
#include "combat_skills/behaviours.h"
#include "core/behaviours.h"
#include "lobby/behaviours.h"
#include "platform/components.h"
#include "rewards_shops/behaviours.h"
#include "samples/behaviours.h"
#include "slot_machine/behaviours.h"

namespace app {

void register_everything(platform::Registry& registry) {
    platform::register_components(registry);
    core::register_behaviours(registry);
    rewards_shops::register_behaviours(registry);
    combat::register_behaviours(registry);
    combat_skills::register_behaviours(registry);
    collections::register_behaviours(registry);
    lobby::register_behaviours(registry);
    slot_machine::register_behaviours(registry);
    samples::register_behaviours(registry);
}

const platform::Registry& registry() {
    // A static local is initialised once even when threads meet here, which matters because
    // start_beside_window calls this from its second thread.
    static const platform::Registry everything = [] {
        platform::Registry registry;
        register_everything(registry);
        return registry;
    }();
    return everything;
}

// With the title at index 1, scene entry takes the names from "Combat_Intro" to "Achievement",
// those between the title and "Menu", as needing the boot first. A scene added within that stretch
// joins them.
platform::EngineOptions engine_options() {
    platform::EngineOptions options;
    // The title must keep index 1: the effects service outlives only that scene.
    options.scenes = {"Boot",
                      "Title",
                      "Combat_Intro",
                      "loading_Enter_Combat",
                      "Combat",
                      "Loading_Exit_Combat",
                      "Loading_Exit_Combat_NewStage",
                      "Team",
                      "Item",
                      "Pet",
                      "Shop",
                      "Field",
                      "Gamble",
                      "Achievement",
                      "Menu",
                      "Game",
                      "Game2",
                      "Game3",
                      "Sample_FirstPerson",
                      "Sample_Panels",
                      "Sample_Effects",
                      "Sample_Tools"};
    return options;
}

}  // namespace app
