#include "platform/render/drawable.h"

#include "platform/scene/describe.h"

namespace platform {

constexpr std::string_view enumerators(Pivot) {
    return "centre left right top bottom top_left top_right bottom_left bottom_right";
}

void Drawable::describe(Description<Drawable> type) {
    DECLARE(type, color, depth, grey, additive);
}

void Widget::describe(Description<Widget> type) {
    Drawable::describe(type);
    DECLARE(type, size, pivot);
}

Rect Widget::rect() const {
    constexpr Vec2 sides[] = {{0, 0},  {-1, 0}, {1, 0},   {0, 1}, {0, -1},
                              {-1, 1}, {1, 1},  {-1, -1}, {1, -1}};
    const Vec2 extent = actual_size();
    return Rect::around(-sides[static_cast<int>(pivot)] * extent / 2.0f, extent);
}

}  // namespace platform
