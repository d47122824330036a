#pragma once

#include "core/parser.h"

namespace core {

inline constexpr int highest_weapon_level = 83;

/// The price in iron of a weapon's next level.
inline int iron_to_leave(const Parser& tables, int level) {
    return tables.Weapon_Table_Base[level].number("LevelUpCost");
}

/// The same in gold.
inline int gold_to_leave(const Parser& tables, int level) {
    return tables.Weapon_Table_Base[level - 1].number("LevelUpGold");
}

}  // namespace core
