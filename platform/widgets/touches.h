#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/scene/ref.h"
#include "platform/widgets/touch_map.h"

namespace platform {

class Input;
class ScrollView;
class Value;

/// Where the ray through the pointer meets the frontmost touch area, in the world. For an area on
/// the canvas that is the pointer's own place, in canvas pixels.
std::optional<Vec3> pointer_hit(Engine& engine);

/// Something that a finger can reach now, and that answers it.
struct Reachable {
    const Object* object = nullptr;
    /// Each "Class.Method" that is bound to it or takes its messages.
    std::vector<std::string> handlers;
    /// A point that hits it and the size of its whole area, in canvas pixels.
    Vec2 point{0};
    Vec2 size{0};
};

/// Takes the pointer to the frontmost touch area, and to the scroll views around that.
class Touches : public System {
public:
    explicit Touches(Engine& engine);

    void add(TouchArea& area) { areas_.push_back(&area); }
    void remove(TouchArea& area) { std::erase(areas_, &area); }

    TouchMap map() const { return TouchMap{areas_}; }
    /// What the whole map says at `point`, and of `also`, worked out for them alone.
    TouchMap map_at(Vec2 point, const Object* also = nullptr) const {
        return TouchMap{areas_, point, also};
    }
    /// In hierarchy order.
    std::vector<Reachable> reachable() const;

    void deliver_input() override;

private:
    /// One finger, from its coming down to its lifting.
    struct Touch {
        Ref<Object> object;
        /// Those of the object's areas that were active and responding when it began.
        std::vector<Ref<TouchArea>> areas;
        /// The area's bounds before it was squashed or moved.
        Rect bounds;
        Vec2 start{0};
        Vec2 last{0};
        /// The views that it might scroll, innermost first, and the one that it does.
        std::vector<Ref<ScrollView>> views;
        Ref<ScrollView> scrolled;
        bool may_click = true;
    };

    void press(Vec2 point);
    void move(Touch& touch, Vec2 point);
    void release(const Touch& touch);
    void scroll(Touch& touch, Vec2 point);
    void turn_wheel();
    bool is_still_on_target(const Touch& touch) const;
    /// The message to the touched object, then the call to each of its areas.
    void tell(const Touch& touch, std::string_view message, const Value& argument,
              void (TouchArea::*call)());
    void tell_finger_place(const Touch& touch);

    Engine& engine_;
    const Input& input_;
    std::vector<TouchArea*> areas_;
    std::optional<Touch> touch_;
};

}  // namespace platform
