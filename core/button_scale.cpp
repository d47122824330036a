/*
 * Computes each size from the resting scale noted at the start, so repeated presses do not add up.
 */
#include "core/button_scale.h"

#include "platform/scene/describe.h"

namespace core {

void Button_Scale::describe(Description<Button_Scale> type) {
    DECLARE(type, ButtonScale, Bigger_Factor);
    DECLARE(type, OnPress, Release, On_Release);
}

void Button_Scale::on_start() {
    ButtonScale = object().scale();
}

void Button_Scale::OnPress() {
    object().set_scale(ButtonScale * (1 - Bigger_Factor));
}

void Button_Scale::Release() {
    start("On_Release");
}

Routine Button_Scale::On_Release() {
    // With a factor of 0.1 the button stands at 1, 1.05, 1.1 and 1.05 times its size, 0.04 seconds
    // each.
    static constexpr float swells[] = {0, 0.5f, 1, 0.5f};
    for (const float swell : swells) {
        object().set_scale(ButtonScale * (1 + Bigger_Factor * swell));
        co_await seconds(0.04f);
    }
    object().set_scale(ButtonScale);
}

}  // namespace core
