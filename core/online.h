#pragma once

// The game's short ways to the network, the cloud store and the game service.

#include <cstdint>
#include <string_view>

#include "platform/storage/key.h"

namespace platform {
class Engine;
}

namespace core {

/// What a screen says when it refuses for want of a network.
inline constexpr char no_network_term[] = "You need to connect network";

/// Where the offer wall shows its offers.
inline constexpr std::string_view offer_wall_placement = "infield";

/// Whether there is a carrier's or a local network.
bool has_network(const platform::Engine& engine);

/// Copies one saved value to the cloud store, a whole number as 64 bits and a date as text.
void push_to_cloud(platform::Engine& engine, const platform::KeyName& key);
/// The same, under another name.
void push_to_cloud(platform::Engine& engine, const platform::KeyName& key,
                   std::string_view cloud_key);

/// The settings that hold the leaderboards' identifiers.
namespace leaderboard {
inline constexpr std::string_view story_stage = "leaderboard.story_stage";
inline constexpr std::string_view tower_floors = "leaderboard.tower_floors";
inline constexpr std::string_view total_dps = "leaderboard.total_dps";
inline constexpr std::string_view player_dps = "leaderboard.player_dps";
inline constexpr std::string_view card_dps = "leaderboard.card_dps";
inline constexpr std::string_view owned_characters = "leaderboard.owned_characters";
inline constexpr std::string_view pets_caught = "leaderboard.pets_caught";
inline constexpr std::string_view character_upgrades = "leaderboard.character_upgrades";
inline constexpr std::string_view weapon_upgrades = "leaderboard.weapon_upgrades";
inline constexpr std::string_view pet_evolutions = "leaderboard.pet_evolutions";
}  // namespace leaderboard

/// The settings that hold the achievements' identifiers.
namespace achievement {
inline constexpr std::string_view stage_weapon = "achievement.stage_weapon";
inline constexpr std::string_view first_pet = "achievement.first_pet";
inline constexpr std::string_view field = "achievement.field";
inline constexpr std::string_view fan_page = "achievement.fan_page";
}  // namespace achievement

/// `report_score(engine, leaderboard::tower_floors, 12)`
void report_score(platform::Engine& engine, std::string_view setting, std::int64_t score);
/// `report_achievement(engine, achievement::first_pet)`
void report_achievement(platform::Engine& engine, std::string_view setting, int percent = 100);

}  // namespace core
