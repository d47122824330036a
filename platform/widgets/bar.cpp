/*
 * Passes a value and an opacity on to an image and a panel. Both are looked up on first use and
 * then kept in refs.
 */
#include "platform/widgets/bar.h"

#include "platform/render/image.h"
#include "platform/render/panel.h"
#include "platform/scene/describe.h"
#include "platform/widgets/share.h"

namespace platform {

void Bar::describe(Description<Bar> type) {
    DECLARE(type, fill);
    declare(type, "value", &Bar::value_);
    declare(type, "alpha", &Bar::alpha_);
}

void Bar::set_value(float value) {
    value_ = as_share(value);
    // An unset `fill` falls back to the object's own image; with neither, the value is just
    // remembered.
    if (!fill && !own_image_) {
        own_image_ = object().find<Image>();
    }
    if (Image* image = fill ? fill.get() : own_image_.get()) {
        image->mode = Image::Mode::Filled;
        image->amount = value_;
    }
}

void Bar::set_alpha(float alpha) {
    alpha_ = as_share(alpha);
    if (!panel_) {
        panel_ = object().find<Panel>();
    }
    if (Panel* panel = panel_.get()) {
        panel->alpha = alpha_;
    } else if (alpha_ < 1) {
        // At full opacity there is nothing to show, so no panel is added.
        panel_ = &object().add<Panel>();
        panel_->alpha = alpha_;
    }
}

void Bar::on_field_set() {
    set_value(value_);
    set_alpha(alpha_);
}

}  // namespace platform
