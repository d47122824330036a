#pragma once

#include "platform/animation/joint.h"
#include "platform/scene/component.h"

namespace platform {

class Drawable;
class Panel;

/// Brings a piece of scenery or a badge to life with an endless small movement, and can pop it in
/// whenever it is shown. It is for looks only, and leaves its object as it found it when hidden.
class Motion : public Component {
public:
    static void describe(Description<Motion> type);

    /// Seconds for one swing there and back, and the share of it that has passed at the start.
    float period = 2;
    float phase = 0;

    /// How far it travels to either side.
    Vec3 bob{0};
    /// Degrees to either side, about z.
    float sway = 0;
    /// Degrees a second, about z.
    float spin = 0;
    /// The share by which it grows and shrinks.
    float pulse = 0;
    /// The share of its opacity that the object's panel or drawable loses at its faintest.
    float fade = 0;

    /// Seconds in which it grows from nothing when shown, after `delay` seconds.
    float pop = 0;
    float delay = 0;

private:
    void on_enable() override;
    void on_animate() override;
    void on_disable() override;

    void show_moment();
    void dim_to(float share);

    Joint joint_;
    /// What it fades, found once: the panel, or else the drawable.
    Ref<Panel> panel_;
    Ref<Drawable> drawable_;
    double time_ = 0;
    float full_alpha_ = 1;
    /// As it was last left here.
    float alpha_ = -1;
};

}  // namespace platform
