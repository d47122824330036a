#pragma once

// There is one order for all that is drawn or touched. From back to front it goes by the depth of
// the nearest panel, then by the drawable's own depth, then down the hierarchy.

#include <vector>

#include "platform/render/paint.h"

namespace platform {

class Drawable;
class DrawList;
class Engine;
class Object;

/// What an object has from the panels on it and above it, and where it stands in the order.
struct DrawPlacement {
    Object* object = nullptr;
    /// Null for an object that has none enabled.
    Drawable* drawable = nullptr;
    int layer = 0;
    int panel_depth = 0;
    /// The drawable's; 0 without one.
    int depth = 0;
    /// In canvas pixels, and never larger than the canvas.
    Rect clip = whole_canvas;
    float alpha = 1;
};

/// Every shown object of every layer from back to front: once for each enabled drawable on it, or
/// once if it has none. A panel whose extent is out of sight is left out. Good until the end of the
/// frame.
std::vector<DrawPlacement> draw_order(const Engine& engine);

/// One object's placement, with the frontmost of its drawables.
DrawPlacement placement_of(Object& object);

/// Replaces the list's contents with all that the engine shows.
void draw_scene(Engine& engine, DrawList& list);

}  // namespace platform
