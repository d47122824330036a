/*
 * Keeps a value within what a track allows, shows it by placing a knob and calls handlers when it
 * changes. A finger's point becomes a value in the subclass and goes through `set_value`, which
 * relies on the subclass again for `allowed` and `show_value`.
 */
#include "platform/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/render/image.h"
#include "platform/scene/describe.h"
#include "platform/widgets/share.h"

namespace platform {

void Track::describe(Description<Track> type) {
    DECLARE(type, knob, change);
    declare(type, "value", &Track::value_);
}

void Track::set_value(float value) {
    const float before = std::exchange(value_, allowed(value));
    // Shown even when the value is the same, because a new range moves the knob without changing
    // the number.
    show_value();
    if (value_ != before) {
        call_all(change, value_);
    }
}

void Track::on_field_set() {
    // Fields are corrected and shown without calling the `change` handlers.
    value_ = allowed(value_);
    show_value();
}

void Track::list_handlers(std::vector<std::string>& names) const {
    list_names(change, names);
}

Rect Track::rail() const {
    const Widget* widget = object().find<Widget>();
    return widget ? widget->rect() : Rect{};
}

int Track::axis() const {
    const Vec2 size = rail().size();
    return size.y > size.x ? 1 : 0;
}

void Track::place_knob(float coordinate) {
    if (knob) {
        Vec3 position = knob->object().position();
        // Subtracting the centre of the knob's rectangle puts its middle at the coordinate, even
        // if its origin is at an edge.
        position[axis()] = coordinate - knob->rect().centre()[axis()];
        knob->object().set_position(position);
    }
}

void Slider::describe(Description<Slider> type) {
    Track::describe(type);
    DECLARE(type, fill);
    declare(type, "min", &Slider::min_);
    declare(type, "max", &Slider::max_);
    declare(type, "whole_numbers", &Slider::whole_numbers_);
}

void Slider::set_range(float min, float max) {
    min_ = min;
    max_ = max;
    set_value(value());
}

void Slider::set_whole_numbers(bool whole_numbers) {
    whole_numbers_ = whole_numbers;
    set_value(value());
}

float Slider::allowed(float value) const {
    // Adding zero turns a rounded -0 into 0.
    const float wanted = whole_numbers_ ? std::round(value) + 0.0f : value;
    // The minimum is applied last, so it wins if the range is reversed, and it also replaces a
    // value that is not a number.
    return std::max(min_, std::min(wanted, max_));
}

void Slider::show_value() {
    // An empty range gives 0 / 0, which `as_share` turns into 0.
    const float share = as_share((value() - min_) / (max_ - min_));
    place_knob(std::lerp(rail().min[axis()], rail().max[axis()], share));
    if (fill) {
        fill->mode = Image::Mode::Filled;
        fill->amount = share;
    }
}

void Slider::on_finger_at(Vec2 point) {
    // A finger beyond either end picks that end; a quarter of the way along a range of 0 to 10
    // gives 2.5.
    set_value(std::lerp(min_, max_, as_share(((point - rail().min) / rail().size())[axis()])));
}

void Scrollbar::describe(Description<Scrollbar> type) {
    Track::describe(type);
    declare(type, "size", &Scrollbar::size_);
}

void Scrollbar::set_size(float size) {
    size_ = as_share(size);
    show_value();
}

float Scrollbar::allowed(float value) const {
    return as_share(value);
}

float Scrollbar::knob_length() const {
    return rail().size()[axis()] * as_share(size_);
}

void Scrollbar::show_value() {
    if (knob) {
        // A widget's side of 0 would mean its content's own size.
        constexpr float shortest_knob = 0.01f;
        knob->size[axis()] = std::max(knob_length(), shortest_knob);
    }
    // On a rail of 200 a size of 0.2 makes a knob of 40 and leaves 160 free, so a value of 0.5
    // puts its middle at 100.
    place_knob(rail().min[axis()] + value() * free_length() + knob_length() / 2);
}

void Scrollbar::on_finger_at(Vec2 point) {
    const float along = (point - rail().min)[axis()];
    if (!grip_) {
        const float into_knob = along - value() * free_length();
        // That knob spans 80 to 120. A press at 90 grips it 10 in and leaves the value alone; one
        // at 150 takes it by the middle, giving 0.8125.
        grip_ = into_knob >= 0 && into_knob <= knob_length() ? into_knob : knob_length() / 2;
    }
    // A knob that fills the rail has nowhere to go, and the division would be by 0.
    if (free_length() > 0) {
        set_value((along - *grip_) / free_length());
    }
}

}  // namespace platform
