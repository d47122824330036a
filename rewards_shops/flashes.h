#pragma once

// The flashes that open the overlays: a white sheet thins out while the stage behind it darkens.

#include <optional>
#include <span>

#include "rewards_shops/vocabulary.h"

namespace rewards_shops {

class Reward_FX;

struct FlashStep {
    /// Of the stage; it keeps its colour when there is none.
    std::optional<Color> background;
    /// Of the sheet, from 0 to 255.
    int opacity;
    /// 0 for the last step.
    float held_seconds;
};

using Flash = std::span<const FlashStep>;

extern const Flash new_card_flash;
extern const Flash prize_flash;
extern const Flash success_flash;
extern const Flash failure_flash;
extern const Flash pet_failure_flash;
extern const Flash new_weapon_flash;

/// The sheet is shown only while it has any opacity.
Routine play_flash(Flash flash, Ref<platform::Image> sheet, Ref<Reward_FX> stage);

}  // namespace rewards_shops
