/*
 * Plays a timed effect: ShowMotion starts the animation and its title, then a coroutine that ends
 * both after delayTime seconds.
 */
#include "slot_machine/coin_drop.h"

#include "platform/animation/animator.h"
#include "platform/render/image.h"
#include "platform/scene/describe.h"

namespace slot_machine {

void CoinDrop::describe(Description<CoinDrop> type) {
    DECLARE(type, delayTime, sr, animator, fxTitleObject);
    DECLARE(type, ShowMotion, StopMotion, DisplayFxTitle);
}

// Replaces sr and animator with what this object holds, and keeps the title hidden until the first
// ShowMotion.
void CoinDrop::on_start() {
    sr = object().find<Sprite>();
    animator = object().find<Animator>();
    DisplayFxTitle(false);
}

void CoinDrop::ShowMotion() {
    enter("CoinDrop", true);
    DisplayFxTitle(true);
    start(stop_later());
}

Routine CoinDrop::stop_later() {
    co_await seconds(delayTime);
    StopMotion();
    DisplayFxTitle(false);
}

// Leaves the title as it is; stop_later hides that separately.
void CoinDrop::StopMotion() {
    enter("Stop", false);
}

void CoinDrop::enter(std::string_view state, bool visible) {
    if (sr) {
        sr->set_enabled(visible);
    }
    if (animator) {
        animator->play(state);
    }
}

void CoinDrop::DisplayFxTitle(bool isON) {
    if (fxTitleObject) {
        fxTitleObject->set_shown(isON);
    }
}

}  // namespace slot_machine
