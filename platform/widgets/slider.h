#pragma once

#include <optional>

#include "platform/scene/binding.h"
#include "platform/widgets/touch_area.h"

namespace platform {

class Image;
class Widget;

/// A value that a finger sets by moving a knob along the object's widget. A widget that is taller
/// than wide runs from the bottom up, any other from left to right.
class Track : public TouchArea {
public:
    static void describe(Description<Track> type);

    /// A child of the track's object.
    Ref<Widget> knob;
    /// Called with the value at every change of it, whoever makes that.
    Bindings change;

    float value() const { return value_; }
    void set_value(float value);

    Rect area() const override { return finger_sized(rail()); }
    void list_handlers(std::vector<std::string>& names) const override;
    Value reading() const override { return value_; }
    void on_field_set() override;

protected:
    /// The nearest value that it can hold.
    virtual float allowed(float value) const = 0;
    virtual void show_value() = 0;

    Rect rail() const;
    int axis() const;
    /// Puts the knob's middle at that coordinate along the rail.
    void place_knob(float coordinate);

private:
    void on_create() override { on_field_set(); }
    bool keeps_finger() const override { return true; }

    float value_ = 0;
};

/// Picks a number from a range.
class Slider : public Track {
public:
    static void describe(Description<Slider> type);

    /// Filled as far as the knob; optional.
    Ref<Image> fill;

    float min() const { return min_; }
    float max() const { return max_; }
    void set_range(float min, float max);
    void set_whole_numbers(bool whole_numbers);

private:
    float allowed(float value) const override;
    void show_value() override;
    void on_finger_at(Vec2 point) override;

    float min_ = 0;
    float max_ = 1;
    bool whole_numbers_ = false;
};

/// A value from 0 to 1, with a knob that takes up a share of the rail.
class Scrollbar : public Track {
public:
    static void describe(Description<Scrollbar> type);

    /// The knob's share of the rail.
    float size() const { return size_; }
    void set_size(float size);

private:
    float allowed(float value) const override;
    void show_value() override;
    void on_press() override { grip_.reset(); }
    void on_finger_at(Vec2 point) override;
    float knob_length() const;
    float free_length() const { return rail().size()[axis()] - knob_length(); }

    float size_ = 0.2f;
    /// How far from its start the finger holds the knob.
    std::optional<float> grip_;
};

}  // namespace platform
