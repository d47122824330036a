#pragma once

#include "platform/scene/component.h"

namespace platform {

class Image;
class Panel;

/// A gauge: shows a value from 0 to 1 by how much of an image is filled.
class Bar : public Component {
public:
    static void describe(Description<Bar> type);

    /// Its own `fill` says which way it grows. When unset it is the image on the bar's object.
    Ref<Image> fill;

    float value() const { return value_; }
    /// Held to 0 to 1. What is not a number, such as 0 of 0, counts as 0.
    void set_value(float value);

    /// The opacity of the bar's object and all below it, held to 0 to 1.
    float alpha() const { return alpha_; }
    void set_alpha(float alpha);

    Value reading() const override { return value_; }
    void on_field_set() override;

private:
    void on_create() override { on_field_set(); }

    float value_ = 1;
    float alpha_ = 1;
    // The first image and panel on the object, found once: one added later comes after them.
    Ref<Image> own_image_;
    Ref<Panel> panel_;
};

}  // namespace platform
