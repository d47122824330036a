#pragma once

// The battle's arithmetic, and what it needs to know of the save and the tables.

#include <string_view>

#include "core/game_mode.h"

namespace combat {

/// The skills that a map row can give its monsters.
namespace enemy_skill {
inline constexpr std::string_view big_damage = "BigDamage";
inline constexpr std::string_view heal = "Heal";
inline constexpr std::string_view no_weapon_damage = "NoWeaponDamage";
inline constexpr std::string_view no_card_damage = "NoCardDamage";
inline constexpr std::string_view potion_heal_down = "PotionHealDown";
}  // namespace enemy_skill

/// The results that come with damage.
namespace hit {
inline constexpr std::string_view normal = "NormalAttack";
inline constexpr std::string_view critical = "Critical";
inline constexpr std::string_view miss = "Miss";
}  // namespace hit

/// The row at that index, or the nearest one: a saved index runs one past its table once the last
/// row is cleared.
const core::Row& nearest_row(const core::Table& table, int index);

/// The chosen story stage, which sets the gold and the boss time in every mode. Outside the story
/// the saved index may lie just beyond either end of the table; then the nearest row serves.
const core::Row& nearest_story_row(const core::Parser& tables);

/// Gold for a kill, and for each weapon hit during the combo burst.
int kill_gold(int story_row);
int combo_gold(int story_row);

/// `part` of `whole`, in single precision. 0 of 0 is undefined, and so meets no threshold.
inline float share(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

/// `damage` changed by that many thousandths, in single precision and truncated.
int scaled_by_per_mille(int damage, int per_mille);

/// 0 until the clock has run.
int damage_per_second(int damage, float seconds);

/// Whether the monster of that identifier can be tamed.
bool is_tamable(std::string_view character_id);

enum class BossFate { Captured, Rematch, Flees };

/// `draw` runs from 1 to 999; the two chances are the boss's, in per mille.
BossFate boss_fate(int draw, int luck, int capture_chance, int rematch_chance);

}  // namespace combat
