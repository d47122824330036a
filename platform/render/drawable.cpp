/*
 * Works out where a widget's rectangle lies around its object's position.
 */
#include "platform/render/drawable.h"

#include "platform/scene/describe.h"

namespace platform {

Vec2 side_of(Pivot pivot) {
    // In the order of Pivot's enumerators, since the value is the index.
    constexpr Vec2 sides[] = {{0, 0},  {-1, 0}, {1, 0},   {0, 1}, {0, -1},
                              {-1, 1}, {1, 1},  {-1, -1}, {1, -1}};
    return sides[static_cast<int>(pivot)];
}

void Drawable::describe(Description<Drawable> type) {
    DECLARE(type, color, depth, grey, additive);
}

void Widget::describe(Description<Widget> type) {
    Drawable::describe(type);
    DECLARE(type, size, pivot);
}

Rect Widget::rect() const {
    const Vec2 extent = actual_size();
    // The centre moves away from the pivot's side: `Left` with a width of 100 puts it at x = 50,
    // so the rectangle runs from 0 to 100.
    return Rect::around(-side_of(pivot) * extent / 2.0f, extent);
}

}  // namespace platform
