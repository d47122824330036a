#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace platform {

class Widget;

/// A part of an object that the pointer can touch. While active it hides all behind it from the
/// pointer. Its object gets the messages `OnPress` (true, later false), `OnDrag` (screen pixels,
/// y up) and `OnClick`.
class TouchArea : public Component {
public:
    /// The least width and height that a finger hits with ease.
    static constexpr float finger_size = 88;

    /// In the object's own space.
    virtual Rect area() const = 0;
    /// While false it only blocks.
    virtual bool responds() const { return true; }
    /// Adds the "Class.Method" of each handler that is bound to it.
    virtual void list_handlers(std::vector<std::string>&) const {}

protected:
    void on_enable() override;
    void on_disable() override;

    /// Where the finger comes down and where it moves to, in the object's own space.
    virtual void on_finger_at(Vec2) {}
    virtual void on_press() {}
    /// The finger has begun to scroll, so no click will follow.
    virtual void on_click_lost() {}
    virtual void on_release() {}
    /// After the release, when the finger has neither scrolled nor left.
    virtual void on_click() {}
    /// Whether a drag is its own, and so does not scroll the views around it.
    virtual bool keeps_finger() const { return false; }

    /// The same area, grown about its middle until a finger hits it with ease.
    static Rect finger_sized(const Rect& area);

private:
    friend class Touches;
};

/// A box for the pointer. By itself it blocks, and brings its object the pointer's messages.
class Collider : public TouchArea {
public:
    static void describe(Description<Collider> type);

    /// Without one, the box is that of the object's widget or sprite.
    Vec2 size{0};
    Vec2 centre{0};

    Rect area() const override;

protected:
    void on_create() override;

    /// The area, given the widget on its object, or null while it has a size or no widget.
    Rect area_with(const Widget* widget) const;
};

}  // namespace platform
