#pragma once

#include <string_view>

#include "platform/scene/engine.h"

namespace core {

namespace scenes {
inline constexpr std::string_view title = "Title";
inline constexpr std::string_view lobby = "Combat_Intro";
inline constexpr std::string_view enter_combat = "loading_Enter_Combat";
inline constexpr std::string_view combat = "Combat";
inline constexpr std::string_view exit_combat = "Loading_Exit_Combat";
inline constexpr std::string_view exit_combat_to_new_stage = "Loading_Exit_Combat_NewStage";
inline constexpr std::string_view team = "Team";
inline constexpr std::string_view weapons = "Item";
inline constexpr std::string_view pets = "Pet";
inline constexpr std::string_view shop = "Shop";
inline constexpr std::string_view field = "Field";
inline constexpr std::string_view gamble = "Gamble";
inline constexpr std::string_view achievements = "Achievement";

/// Places in the game's list of scenes (`app/game.cpp`): the boot scene comes first, then the
/// title, which makes the persistent services.
inline constexpr int boot_index = 0;
inline constexpr int title_index = 1;
}  // namespace scenes

/// Releases the assets that nothing uses any more, then loads the scene.
inline void leave_for(platform::Engine& engine, std::string_view scene) {
    engine.release_unused_assets();
    engine.load_scene(scene);
}

}  // namespace core
