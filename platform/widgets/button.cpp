/*
 * Answers touches by calling bindings, and animates the object's scale meanwhile. A press sets
 * `held_` and starts a routine that keeps the object squashed until a later release, lost click or
 * disabling clears the flag. The bounce then runs from inside the same routine.
 */
#include "platform/widgets/button.h"

#include <cmath>
#include <numbers>

#include "platform/render/drawable.h"
#include "platform/scene/describe.h"
#include "platform/scene/engine.h"

namespace platform {

namespace {

constexpr float squash_depth = 0.07f;
constexpr float bounce_seconds = 0.2f;
/// Through the resting size, a little beyond it, and back.
constexpr float bounce_angle = 1.5f * std::numbers::pi_v<float>;

}  // namespace

void Button::describe(Description<Button> type) {
    Collider::describe(type);
    DECLARE(type, click, press, release, squash, sound);
    declare(type, "interactable", &Button::interactable_);
}

void Button::set_interactable(bool interactable) {
    if (std::exchange(interactable_, interactable) != interactable) {
        show_interactable();
    }
}

void Button::show_interactable() {
    for (Drawable* drawable : object().find_all<Drawable>()) {
        drawable->grey = interactable_ ? 0 : 1;
    }
}

Rect Button::area() const {
    // A size of 0 asks for the widget's box; a size that was set is used as it is, without
    // growing.
    const Widget* widget = size == Vec2{0} ? object().find<Widget>() : nullptr;
    return widget ? finger_sized(area_with(widget)) : area_with(nullptr);
}

void Button::list_handlers(std::vector<std::string>& names) const {
    for (const Bindings* bindings : {&click, &press, &release}) {
        list_names(*bindings, names);
    }
}

void Button::on_create() {
    Collider::on_create();
    if (!interactable_) {
        show_interactable();
    }
}

void Button::on_disable() {
    Collider::on_disable();
    held_ = false;
    stop_all_routines();
    // The stopped routine can no longer undo its squash, so the scale is put back here.
    scale_by(1);
}

void Button::on_press() {
    held_ = true;
    if (squash && is_active()) {
        stop_all_routines();
        start(squash_and_bounce());
    }
    call_all(press);
}

void Button::on_release() {
    held_ = false;
    // Those who stay in view must hear of it even when the button itself has been hidden since.
    for (const Binding& binding : release) {
        if (is_shown() || (binding.target && binding.target->is_shown())) {
            binding.call();
        }
    }
}

void Button::on_click() {
    // The sound comes second, so that a button that mutes the game is itself silent.
    call_all(click);
    // A button without click handlers stays silent.
    if (!click.empty()) {
        play_sound(engine(), sound);
    }
}

Routine Button::squash_and_bounce() {
    while (held_) {
        scale_by(1 - squash_depth);
        co_await next_frame();
    }
    float share = 0;
    while (share < 1) {
        // The factor starts at 0.93, passes 1 at a share of 1/3, peaks near 1.047 at 2/3 and is
        // back at 1 when the share is 1.
        scale_by(1 - squash_depth * std::cos(share * bounce_angle) * (1 - share / 2));
        co_await next_frame();
        share += engine().frame_time() / bounce_seconds;
    }
    scale_by(1);
}

void Button::scale_by(float factor) {
    // A scale other than the one last written here came from elsewhere and becomes the new base.
    // If 2 was squashed to 1.86 and someone sets 3, the next squash gives 2.79.
    if (object().scale() != squashed_scale_) {
        given_scale_ = object().scale();
    }
    squashed_scale_ = given_scale_ * Vec3{factor, factor, 1};
    object().set_scale(squashed_scale_);
}

}  // namespace platform
