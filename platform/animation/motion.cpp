/*
 * Turns the time since the object was shown into one swing between -1 and 1, from which offset,
 * angle, size and opacity follow. The Joint and dim_to both apply their share to a remembered
 * base, so nothing adds up over the frames and on_disable can undo it.
 */
#include "platform/animation/motion.h"

#include <cmath>
#include <numbers>

#include "platform/animation/ease.h"
#include "platform/render/drawable.h"
#include "platform/render/panel.h"
#include "platform/scene/describe.h"
#include "platform/scene/engine.h"

namespace platform {

void Motion::describe(Description<Motion> type) {
    DECLARE(type, period, phase, bob, sway, spin, pulse, fade, pop, delay);
}

void Motion::on_enable() {
    joint_ = Joint{object()};
    time_ = 0;
    // Shrinks the object at once, or it could be seen at full size before its first animated
    // frame.
    if (pop > 0) {
        show_moment();
    }
}

void Motion::on_animate() {
    time_ += engine().frame_time();
    show_moment();
}

void Motion::on_disable() {
    joint_.depart({});
    dim_to(1);
}

void Motion::show_moment() {
    constexpr double whole_turn = 360;
    // Never quite nothing, so that points can still be carried into the object's space.
    constexpr float least_size = 0.001f;
    const auto swing = static_cast<float>(
        period > 0 ? std::sin(2 * std::numbers::pi * (time_ / period + phase)) : 0);
    const float degrees = sway * swing + static_cast<float>(std::fmod(spin * time_, whole_turn));
    // During the delay the share is negative, which eased turns into 0, so the object waits at
    // least_size.
    const float grown = pop > 0 ? eased(Ease::OutBack, static_cast<float>(time_ - delay) / pop) : 1;
    const float size = std::max(grown, least_size) * (1 + pulse * swing);
    joint_.depart({bob * swing, euler({0, 0, degrees}), Vec3{size}});
    // A fade of 0.4 leaves 0.6 of the opacity at swing 1 and all of it at swing -1.
    dim_to(1 - fade * (1 + swing) / 2);
}

void Motion::dim_to(float share) {
    if (fade == 0) {
        return;
    }
    if (!panel_ && !drawable_) {
        panel_ = object().find<Panel>();
        drawable_ = panel_ ? nullptr : &object().get<Drawable>();
    }
    float& alpha = panel_ ? panel_->alpha : drawable_->color.a;
    // An alpha other than the one left here was set elsewhere and becomes the new full value.
    // alpha_ starts at -1, so that the first call adopts what it finds.
    if (alpha != alpha_) {
        full_alpha_ = alpha;
    }
    alpha = alpha_ = full_alpha_ * share;
}

}  // namespace platform
