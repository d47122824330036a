/*
 * Follows one finger at a time: each frame `deliver_input` turns the state of the input into a
 * press, a move, a release or a turn of the wheel, in that order, and keeps the finger in `touch_`
 * between frames. A press picks the frontmost surface and notes its object, the areas that respond
 * and the scroll views around it, and the later steps speak to these wherever the finger goes.
 * They are held by `Ref` and tested before use, since a handler may destroy them. The same maps of
 * surfaces also tell where the pointer hits and what can be reached.
 */
#include "platform/widgets/touches.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/scene/registry.h"
#include "platform/widgets/scroll_view.h"

namespace platform {

namespace {

constexpr std::string_view press_message = "OnPress";
constexpr std::string_view drag_message = "OnDrag";
constexpr std::string_view click_message = "OnClick";

// `press` takes this list once, and it decides who hears the whole touch. When no area responds it
// is empty, so `tell` sends nothing, though the touch still blocks and scrolls.
std::vector<Ref<TouchArea>> responding_areas(const Object& object) {
    std::vector<Ref<TouchArea>> areas;
    for (Component* component : object.components()) {
        auto* area = dynamic_cast<TouchArea*>(component);
        if (area && area->is_active() && area->responds()) {
            areas.emplace_back(area);
        }
    }
    return areas;
}

std::vector<std::string> handlers_of(const Object& object) {
    std::vector<std::string> handlers;
    const auto areas = responding_areas(object);
    // Such an object is never sent a message, so methods of those names do not count.
    if (areas.empty()) {
        return handlers;
    }
    for (const Ref<TouchArea>& area : areas) {
        area->list_handlers(handlers);
    }
    for (const Component* component : object.components()) {
        for (const std::string_view message : {press_message, drag_message, click_message}) {
            if (component->type().find_method(message)) {
                handlers.push_back(component->type().name() + '.' + std::string{message});
            }
        }
    }
    return handlers;
}

/// Innermost first.
std::vector<Ref<ScrollView>> views_around(const Object& object) {
    std::vector<Ref<ScrollView>> views;
    for (const Object* above = &object; above != nullptr; above = above->parent()) {
        if (auto* view = above->find<ScrollView>(); view && view->is_active()) {
            views.emplace_back(view);
        }
    }
    return views;
}

}  // namespace

std::optional<Vec3> pointer_hit(Engine& engine) {
    const Vec2 pointer = engine.system<Input>().pointer();
    const TouchMap map = engine.system<Touches>().map_at(pointer);
    const TouchSurface* surface = map.at(pointer);
    if (surface == nullptr) {
        return std::nullopt;
    }
    const Vec3 hit = surface->area->object().to_world({surface->local_point(pointer), 0});
    return surface->camera ? hit : Vec3{pointer, hit.z};
}

// Asking for the input here makes it the older system, which delivers first.
Touches::Touches(Engine& engine) : engine_(engine), input_(engine.system<Input>()) {}

std::vector<Reachable> Touches::reachable() const {
    const TouchMap screen = map();
    std::vector<std::pair<std::vector<int>, Reachable>> found;
    for (const TouchSurface& surface : screen.surfaces()) {
        const Object& object = surface.area->object();
        // Areas of one object on the same canvas or camera have equal rank and lie side by side,
        // so the last entry shows a repeat. A surface without an open point leaves no entry, and
        // the object's next one is tried.
        if (!found.empty() && found.back().second.object == &object) {
            continue;
        }
        std::vector<std::string> handlers = handlers_of(object);
        if (const auto point = handlers.empty() ? std::nullopt : screen.open_point(surface)) {
            const Rect whole = surface.camera
                                   ? surface.bounds
                                   : surface.area->area().transformed(object.world_matrix());
            found.push_back(
                {hierarchy_place(object), {&object, std::move(handlers), *point, whole.size()}});
        }
    }
    std::ranges::sort(found, [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Reachable> sorted;
    sorted.reserve(found.size());
    for (auto& entry : found) {
        sorted.push_back(std::move(entry.second));
    }
    return sorted;
}

void Touches::deliver_input() {
    // A locked cursor begins no touch, but one already begun still moves and ends.
    if (input_.pointer_pressed() && input_.cursor_lock() != CursorLock::Locked) {
        press(input_.pointer());
    }
    // Comes before the release, so that a last step in the frame of lifting still scrolls and
    // counts for the click.
    if (touch_ && input_.pointer() != touch_->last) {
        move(*touch_, input_.pointer());
    }
    if (touch_ && !input_.pointer_held()) {
        // Forgotten first, so that a failure in letting go is not met again every frame.
        const Touch ended = std::move(*touch_);
        touch_.reset();
        release(ended);
    }
    if (!touch_ && input_.wheel() != 0) {
        turn_wheel();
    }
}

void Touches::press(Vec2 point) {
    const TouchMap screen = map_at(point);
    const TouchSurface* surface = screen.at(point);
    if (surface == nullptr) {
        return;
    }
    Object& object = surface->area->object();
    Touch& touch =
        touch_.emplace(Touch{object, responding_areas(object), surface->bounds, point, point});
    // With no views to scroll, a drag on such an area can't cost it the click.
    if (!surface->area->keeps_finger()) {
        touch.views = views_around(object);
    }
    // Each view held here is let go in `release`, if it still exists.
    for (const Ref<ScrollView>& view : touch.views) {
        view->hold();
    }
    tell(touch, press_message, true, &TouchArea::on_press);
    tell_finger_place(touch);
}

void Touches::move(Touch& touch, Vec2 point) {
    const Vec2 step = point - touch.last;
    // Must run while `last` is still the old place, as a view that is already scrolling moves by
    // the difference.
    scroll(touch, point);
    touch.last = point;
    tell(touch, drag_message, input_.to_screen_pixels(step), nullptr);
    tell_finger_place(touch);
}

void Touches::scroll(Touch& touch, Vec2 point) {
    if (ScrollView* view = touch.scrolled.get()) {
        view->drag(point - touch.last);
        return;
    }
    // Measured from the start, so slow steps add up: ten of 3 pixels ask the views about 30.
    const Vec2 travelled = point - touch.start;
    for (const Ref<ScrollView>& view : touch.views) {
        if (view && view->is_active() && view->takes_drag(travelled)) {
            touch.scrolled = view;
            touch.may_click = false;
            // Includes the steps that no view took. If 4 pixels were too few and 12 are taken, the
            // view moves 12 at once, then only by each new step.
            view->drag(travelled);
            tell(touch, {}, {}, &TouchArea::on_click_lost);
            return;
        }
    }
}

void Touches::release(const Touch& touch) {
    // Settled before anyone is told, since a view or a handler may move or hide what is under the
    // finger.
    const bool clicked = touch.may_click && is_still_on_target(touch);
    // The views first, so that a click can send one somewhere else.
    for (const Ref<ScrollView>& view : touch.views) {
        if (view) {
            view->let_go();
        }
    }
    tell(touch, press_message, false, &TouchArea::on_release);
    if (clicked) {
        tell(touch, click_message, {}, &TouchArea::on_click);
    }
}

bool Touches::is_still_on_target(const Touch& touch) const {
    const TouchMap screen = map_at(touch.last, touch.object.get());
    // From front to back, so another object's surface that holds the point ends the walk without a
    // click.
    for (const TouchSurface& surface : screen.surfaces()) {
        const bool hit = surface.contains(touch.last);
        if (&surface.area->object() == touch.object.get()) {
            // The bounds from the press count too: a button that shrank from 0..100 to 5..95 is
            // still clicked at 98.
            if (hit || touch.bounds.contains(touch.last)) {
                return surface.area->responds();
            }
        } else if (hit) {
            return false;
        }
    }
    return false;
}

void Touches::turn_wheel() {
    const TouchMap screen = map_at(input_.pointer());
    if (const TouchSurface* surface = screen.at(input_.pointer())) {
        if (const auto views = views_around(surface->area->object()); !views.empty()) {
            views.front()->turn_wheel(input_.wheel());
        }
    }
}

void Touches::tell(const Touch& touch, std::string_view message, const Value& argument,
                   void (TouchArea::*call)()) {
    if (touch.object && !touch.areas.empty() && !message.empty()) {
        touch.object->send(message, argument);
    }
    // Tested in each round, as the message or an earlier area's answer may have destroyed this
    // one.
    for (const Ref<TouchArea>& area : touch.areas) {
        if (area && call) {
            engine_.guard(area.get(), "answering a touch", [&] { (*area.*call)(); });
        }
    }
}

void Touches::tell_finger_place(const Touch& touch) {
    for (const Ref<TouchArea>& area : touch.areas) {
        if (area && area->is_active() && area->keeps_finger()) {
            // A map of this area alone gives the finger's place even where something else covers
            // the area, or after the finger has left it.
            const TouchMap own{{area.get()}};
            for (const TouchSurface& surface : own.surfaces()) {
                area->on_finger_at(surface.local_point(touch.last));
            }
        }
    }
}

}  // namespace platform
