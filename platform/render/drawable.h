#pragma once

#include "platform/scene/component.h"

namespace platform {

class DrawList;
struct Paint;

/// A component that can be seen.
class Drawable : public Component {
public:
    static void describe(Description<Drawable> type);

    /// Tints it. Channels may stray outside 0 to 1; they are held to that range when drawn.
    Color color;
    /// Among things of one panel depth, the higher is in front.
    int depth = 0;
    /// From 0 for full colour to 1 for none.
    float grey = 0;
    /// Adds light instead of covering what lies behind. Text and models ignore it.
    bool additive = false;

    /// `paint` is the above, with the alpha of the panels around it.
    virtual void draw(DrawList& list, const Paint& paint) = 0;

    /// A camera draws solid things first, so that they can hide the flat ones behind them.
    virtual bool is_solid() const { return false; }
};

/// Which point of a widget lies at its object's position.
enum class Pivot { Centre, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

constexpr std::string_view enumerators(Pivot) {
    return "centre left right top bottom top_left top_right bottom_left bottom_right";
}

/// From (-1, -1) for the bottom left to (1, 1) for the top right.
Vec2 side_of(Pivot pivot);

/// A rectangle of the interface. By itself it draws nothing and only marks out an area.
class Widget : public Drawable {
public:
    static void describe(Description<Widget> type);

    /// Width and height. A side of 0 is left to the content.
    Vec2 size{0};
    Pivot pivot = Pivot::Centre;

    /// The size, with the content's own for a side that was left to it.
    virtual Vec2 actual_size() const { return size; }

    /// In the object's own space.
    Rect rect() const;
    /// The upright rectangle around it in the world.
    Rect world_rect() const { return rect().transformed(object().world_matrix()); }

    void draw(DrawList&, const Paint&) override {}
};

}  // namespace platform
