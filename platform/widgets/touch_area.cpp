/*
 * Puts an area on the list of `Touches` while it is enabled and takes it off when it is disabled,
 * so the pointer meets only enabled areas. A collider's box comes from its own size, else from its
 * object's widget, else from its sprite, and is then shifted by `centre`.
 */
#include "platform/widgets/touch_area.h"

#include <glm/common.hpp>

#include "platform/failure.h"
#include "platform/render/image.h"
#include "platform/scene/describe.h"
#include "platform/widgets/touches.h"

namespace platform {

void TouchArea::on_enable() {
    engine().system<Touches>().add(*this);
}

void TouchArea::on_disable() {
    engine().system<Touches>().remove(*this);
}

Rect TouchArea::finger_sized(const Rect& area) {
    // Each axis grows by itself: 40 by 120 becomes 88 by 120.
    return Rect::around(area.centre(), glm::max(area.size(), finger_size));
}

void Collider::describe(Description<Collider> type) {
    DECLARE(type, size, centre);
}

void Collider::on_create() {
    if (size == Vec2{0} && !object().find<Widget>() && !object().find<Sprite>()) {
        fail("it needs a size, or a widget or sprite on its object");
    }
}

Rect Collider::area() const {
    return area_with(size == Vec2{0} ? object().find<Widget>() : nullptr);
}

Rect Collider::area_with(const Widget* widget) const {
    Rect box = Rect::around(Vec2{0}, size);
    if (size == Vec2{0}) {
        if (widget) {
            box = widget->rect();
        } else if (const Sprite* sprite = object().find<Sprite>()) {
            box = sprite->rect();
        }
    }
    return {box.min + centre, box.max + centre};
}

}  // namespace platform
