#pragma once

#include "platform/audio/sound.h"
#include "platform/scene/binding.h"
#include "platform/widgets/touch_area.h"

namespace platform {

/// A collider that calls handlers, squashes under the finger and makes a sound when clicked.
class Button : public Collider {
public:
    static void describe(Description<Button> type);

    /// When the finger lifts, unless it has scrolled or left.
    Bindings click;
    Bindings press;
    /// After every press, wherever the finger lifts.
    Bindings release;
    /// It multiplies whatever scale the object is given meanwhile.
    bool squash = true;
    Sound sound{"ui/tap"};

    /// A button that is not interactable is grey, and only blocks.
    bool is_interactable() const { return interactable_; }
    void set_interactable(bool interactable);

    /// A box taken from a widget is grown to a finger's size.
    Rect area() const override;
    bool responds() const override { return interactable_; }
    void list_handlers(std::vector<std::string>& names) const override;
    void on_field_set() override { show_interactable(); }

private:
    void on_create() override;
    void on_disable() override;
    void on_press() override;
    void on_click_lost() override { held_ = false; }
    void on_release() override;
    void on_click() override;

    void show_interactable();
    Routine squash_and_bounce();
    void scale_by(float factor);

    bool interactable_ = true;
    bool held_ = false;
    /// The scale that others last gave the object, and what the squash made of that.
    Vec3 given_scale_{1};
    Vec3 squashed_scale_{1};
};

}  // namespace platform
