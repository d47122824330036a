#pragma once

#include <bitset>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/scene/engine.h"

namespace platform {

/// The mouse's buttons count as keys. A finger on the screen is the left one.
inline constexpr std::string_view mouse_left = "Mouse Left";
inline constexpr std::string_view mouse_right = "Mouse Right";
inline constexpr std::string_view mouse_middle = "Mouse Middle";

/// `Locked` also hides the cursor and leaves only its motion.
enum class CursorLock { Free, Confined, Locked };

/// The pointer, the keys and the named buttons and axes, as they stand in this frame. Reach it with
/// `engine().system<Input>()`. Keys go by SDL's names ("Escape", "Keypad 1"), and named buttons and
/// axes by `data/controls.csv`. An unknown name is a failure.
class Input : public System {
public:
    explicit Input(Engine& engine) : engine_(engine) {}

    /// In canvas pixels: the origin in the middle, y up.
    Vec2 pointer() const { return pointer_; }
    bool pointer_held() const { return key_held(mouse_left); }
    bool pointer_pressed() const { return key_pressed(mouse_left); }
    bool pointer_released() const { return key_released(mouse_left); }
    /// Notches turned in this frame; away from the player is positive.
    float wheel() const { return wheel_; }

    /// The real pixels that the canvas covers.
    Vec2 screen_size() const { return screen_size_; }
    Vec2 to_screen_pixels(Vec2 canvas_distance) const;

    bool key_held(std::string_view key) const { return held_[key_code(key)]; }
    bool key_pressed(std::string_view key) const { return pressed_[key_code(key)]; }
    bool key_released(std::string_view key) const { return released_[key_code(key)]; }

    bool button_held(std::string_view name);
    bool button_pressed(std::string_view name);
    bool button_released(std::string_view name);
    /// Keys give -1, 0 or 1; the mouse and the wheel give how far they went.
    float raw_axis(std::string_view name);
    /// As `raw_axis`, but keys take a third of a second to reach their full effect.
    float axis(std::string_view name);

    // What the game asks of the window. A scene load frees and shows the cursor.

    CursorLock cursor_lock() const { return cursor_lock_; }
    void set_cursor_lock(CursorLock lock) { cursor_lock_ = lock; }
    bool cursor_visible() const { return cursor_visible_; }
    void set_cursor_visible(bool visible) { cursor_visible_ = visible; }

    // What the window or a tool feeds in. Events take effect at the start of a frame. A press or a
    // release of the pointer is the last event of its frame, and no key changes twice in one, so
    // that the quickest tap is still seen held and lands where it was made.

    void queue_pointer(Vec2 canvas_point);
    void queue_motion(Vec2 screen_pixels);
    void queue_wheel(float notches);
    void queue_key(std::string_view key, bool down);
    void set_screen_size(Vec2 pixels) { screen_size_ = pixels; }

    void deliver_input() override;
    void on_scene_change() override;

private:
    static constexpr std::size_t key_count = 512 + 3;
    using Keys = std::bitset<key_count>;

    struct Event {
        enum class Kind { Pointer, Motion, Wheel, Down, Up } kind;
        Vec2 amount{0};
        std::size_t key = 0;
    };

    struct Control {
        enum class Source { None, MouseX, MouseY, Wheel };

        std::string name;
        Keys positive;
        Keys negative;
        Source source = Source::None;
        float smoothed = 0;
    };

    /// Named keys are looked up once.
    std::size_t key_code(std::string_view key) const;
    static std::size_t look_up_key(std::string_view key);
    const Control& control(std::string_view name);
    void read_controls();
    float key_direction(const Control& control) const;
    float travel(const Control& control) const;
    void forget_changes();
    void apply_events();

    Engine& engine_;
    std::deque<Event> queue_;
    std::vector<Control> controls_;
    mutable std::vector<std::pair<std::string, std::size_t>> key_codes_;
    Keys held_;
    Keys pressed_;
    Keys released_;
    Vec2 pointer_{0};
    Vec2 motion_{0};
    float wheel_ = 0;
    Vec2 screen_size_{canvas_width, canvas_height};
    CursorLock cursor_lock_ = CursorLock::Free;
    bool cursor_visible_ = true;
};

}  // namespace platform
