/*
 * Plays short flashes from fixed tables, whose rows give a stage colour, a sheet opacity and a
 * holding time. play_flash walks the rows in order, applies both values and then waits. No state
 * is kept between flashes, and the stage is left in the last colour that a row gave it.
 */
#include "rewards_shops/flashes.h"

#include "platform/render/image.h"
#include "rewards_shops/reward_fx.h"

namespace rewards_shops {
namespace {

constexpr Color white;
constexpr Color blues[] = {Color::bytes(192, 200, 223), Color::bytes(127, 141, 180),
                           Color::bytes(77, 92, 137), Color::bytes(47, 62, 107)};
constexpr Color greys[] = {Color::bytes(200, 200, 200), Color::bytes(140, 140, 140),
                           Color::bytes(80, 80, 80), Color::bytes(34, 34, 34)};
constexpr Color reds[] = {Color::bytes(152, 72, 76), Color::bytes(122, 37, 37),
                          Color::bytes(94, 12, 12), Color::bytes(62, 0, 0)};

// Blinks on, off and on again within 0.1 seconds, then thins out over 1.1 more. The stage is left
// alone.
constexpr FlashStep new_card[] = {{{}, 255, 0.05f}, {{}, 0, 0.05f},  {{}, 255, 0.3f},
                                  {{}, 200, 0.2f},  {{}, 150, 0.2f}, {{}, 100, 0.2f},
                                  {{}, 50, 0.2f},   {{}, 0, 0}};
// The sheet is gone after 0.5 seconds, while the stage goes on darkening for another 0.4.
constexpr FlashStep prize[] = {{white, 255, 0.3f},
                               {blues[0], 150, 0.2f},
                               {blues[1], 0, 0.2f},
                               {blues[2], 0, 0.2f},
                               {blues[3], 0, 0}};
constexpr FlashStep success[] = {{white, 255, 0.3f},
                                 {blues[0], 255, 0.2f},
                                 {blues[1], 200, 0.2f},
                                 {blues[2], 100, 0.2f},
                                 {blues[3], 0, 0}};
constexpr FlashStep failure[] = {
    {{}, 255, 0.3f}, {{}, 255, 0.2f}, {{}, 200, 0.2f}, {{}, 100, 0.2f}, {{}, 0, 0}};
constexpr FlashStep pet_failure[] = {{white, 255, 0.3f},
                                     {greys[0], 255, 0.2f},
                                     {greys[1], 200, 0.2f},
                                     {greys[2], 100, 0.2f},
                                     {greys[3], 0, 0}};
constexpr FlashStep new_weapon[] = {
    {white, 0, 0.3f}, {reds[0], 0, 0.2f}, {reds[1], 0, 0.2f}, {reds[2], 0, 0.2f}, {reds[3], 0, 0}};

}  // namespace

// These spans only point at the tables above. Those have static storage, so the copy that a
// suspended play_flash holds stays valid.
const Flash new_card_flash{new_card};
const Flash prize_flash{prize};
const Flash success_flash{success};
const Flash failure_flash{failure};
const Flash pet_failure_flash{pet_failure};
const Flash new_weapon_flash{new_weapon};

Routine play_flash(Flash flash, Ref<platform::Image> sheet, Ref<Reward_FX> stage) {
    for (const FlashStep& step : flash) {
        if (step.background) {
            stage->set_background(*step.background);
        }
        sheet->color = Color::bytes(255, 255, 255, step.opacity);
        sheet->set_shown(step.opacity > 0);
        // The closing row holds for 0 seconds, so the routine ends as soon as its values are set.
        if (step.held_seconds > 0) {
            co_await seconds(step.held_seconds);
        }
    }
}

}  // namespace rewards_shops
