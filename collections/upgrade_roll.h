#pragma once

// The paid chance of raising a card, a weapon or a pet by one upgrade step.

#include <string_view>

#include "collections/vocabulary.h"
#include "core/online.h"

namespace collections {

/// Where one kind of item counts its successful upgrades.
struct UpgradeRecord {
    platform::Key<int> counter;
    std::string_view leaderboard;
};

inline constexpr UpgradeRecord character_upgrades{keys::CharacterWakeUPSum_BestRecord,
                                                  core::leaderboard::character_upgrades};
inline constexpr UpgradeRecord weapon_upgrades{keys::WeaponEnchantSum_BestRecord,
                                               core::leaderboard::weapon_upgrades};
inline constexpr UpgradeRecord pet_evolutions{keys::PetEvolutionSum_BestRecord,
                                              core::leaderboard::pet_evolutions};

struct UpgradeResult {
    /// The term that says why nothing was tried; null when the price was paid.
    const char* refusal = nullptr;
    bool won = false;
    /// The item's step afterwards.
    int step = 0;
};

/// Pays, draws and saves, all within one frame and so within one write of the save.
UpgradeResult roll_upgrade(platform::Engine& engine, const core::Table& steps, std::string_view id,
                           const UpgradeRecord& record);

/// The chance of reaching a step, in whole per cent.
int upgrade_chance(const core::Row& step);

}  // namespace collections
