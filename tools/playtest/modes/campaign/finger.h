#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "playtest/driver.h"

namespace playtest::campaign {

/// A control, told by its handler and, where several share that, by a piece of its object's path.
struct Target {
    std::string_view handler;
    std::string_view within = {};
};

/// The player's way through the menus: it taps and drags, at most five times a second, and gets
/// past whatever popup or overlay is in the way. What never comes within reach is a dead end.
class Finger {
public:
    /// `after_gesture` is called when the game has answered a tap or a drag.
    Finger(Driver& game, std::function<void()> after_gesture)
        : game_(game), after_gesture_(std::move(after_gesture)) {}

    std::optional<Control> find(Target target) const;
    /// Waits for the control, closing what covers it.
    Control reach(Target target);
    /// Drags a list up from that point until the control is within reach.
    void scroll_to(Target target, Point list);
    /// Waits for the condition, closing the popups that come meanwhile.
    void wait_until(const std::function<bool()>& done, std::string_view what);

    void press(Target target) { tap(reach(target).point); }
    /// Presses it if it is within reach now, and says whether it was.
    bool try_press(Target target);
    void tap(Point point);
    /// Comes to rest before lifting, so that nothing glides on.
    void drag(Point from, Point to);

    /// Goes to one of the bottom bar's scenes.
    void visit(std::string_view scene);

private:
    bool close_popup();
    void rest();

    Driver& game_;
    std::function<void()> after_gesture_;
};

}  // namespace playtest::campaign
