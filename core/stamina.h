#pragma once

#include <chrono>
#include <string>

#include "core/keys.h"

namespace core {

/// Truncated toward zero; negative when the clock was set back.
int whole_seconds_since(platform::DateTime since, platform::DateTime now);

/// Whole periods since `since`; a clock that was set back earns nothing.
int periods_elapsed(platform::DateTime since, platform::DateTime now, std::chrono::seconds period);

/// Saved points that come back one a period, also while the game is closed.
struct StaminaPool {
    /// What one look at the pool's clock found.
    struct Tick {
        bool refilled = false;
        /// Of the period in progress.
        int seconds_spent = 0;
        int seconds_left = 0;
    };

    platform::Key<int> points;
    /// When the period in progress began.
    platform::Key<platform::DateTime> clock;
    int maximum;
    std::chrono::seconds period;

    bool is_full(const platform::SaveStore& save) const { return save.get(points) >= maximum; }
    /// Such as "2/3".
    std::string text(const platform::SaveStore& save) const;

    /// Adds the points that are due. The next period then starts now, whatever was left over.
    Tick tick(platform::SaveStore& save, platform::DateTime now) const;
    void start_period_if_full(platform::SaveStore& save, platform::DateTime now) const;
    /// Takes a point, even from an empty pool. Taking one from a full pool starts a period.
    void spend(platform::SaveStore& save, platform::DateTime now) const;
    /// Leaves the clock alone.
    void fill(platform::SaveStore& save) const { save.set(points, maximum); }
};

inline constexpr StaminaPool story_stamina{keys::StoryStamina, keys::StartStoryStamina, 8,
                                           std::chrono::minutes{5}};
inline constexpr StaminaPool tower_stamina{keys::TowerStamina, keys::StartTowerStamina, 3,
                                           std::chrono::hours{8}};
inline constexpr StaminaPool field_stamina{keys::Stamina, keys::StartStamina, 12,
                                           std::chrono::minutes{5}};
/// The lobby fills this one on each new date instead of ticking it.
inline constexpr StaminaPool daily_dungeon_stamina{
    keys::DailyDungeonStamina, keys::StartDailyDungeonStamina, 1, std::chrono::days{1}};

}  // namespace core
