/*
 * Turns queued events into the state of keys, pointer and axes that holds for one frame. The
 * queue_ functions only append; deliver_input clears the last frame's changes, applies events from
 * the front of the queue and then moves the smoothed axes. Named buttons and axes are sets of key
 * bits read from controls.csv at the first lookup, so a query is a bitwise test against held_,
 * pressed_ or released_.
 */
#include "platform/input/input.h"

#include <SDL_keyboard.h>

#include <algorithm>
#include <array>

#include "platform/failure.h"
#include "platform/resources/csv.h"
#include "platform/resources/resources.h"
#include "platform/scene/fields.h"

namespace platform {

namespace {

constexpr Vec2 canvas_size{canvas_width, canvas_height};
constexpr std::array mouse_buttons{mouse_left, mouse_right, mouse_middle};

/// How far a smoothed axis moves in a second.
constexpr float axis_speed = 3;
// A mouse that moved 5 pixels in the frame adds 0.5 to its axis.
constexpr float axis_per_mouse_pixel = 0.1f;

}  // namespace

std::size_t Input::key_code(std::string_view key) const {
    // A linear search through the names met so far. An unknown name throws in look_up_key before
    // anything is stored.
    const auto known =
        std::ranges::find(key_codes_, key, &std::pair<std::string, std::size_t>::first);
    if (known != key_codes_.end()) {
        return known->second;
    }
    const std::size_t code = look_up_key(key);
    key_codes_.emplace_back(key, code);
    return code;
}

std::size_t Input::look_up_key(std::string_view key) {
    // The header writes the count as plain numbers; this ties them to SDL's.
    static_assert(key_count == SDL_NUM_SCANCODES + mouse_buttons.size());
    if (const auto button = std::ranges::find(mouse_buttons, key); button != mouse_buttons.end()) {
        // The buttons follow the scancodes: left is 512, right 513 and middle 514.
        return SDL_NUM_SCANCODES + (button - mouse_buttons.begin());
    }
    const SDL_Scancode code = SDL_GetScancodeFromName(std::string{key}.c_str());
    if (code == SDL_SCANCODE_UNKNOWN) {
        fail("there is no key \"{}\"", key);
    }
    return code;
}

Vec2 Input::to_screen_pixels(Vec2 canvas_distance) const {
    return canvas_distance * (screen_size_ / canvas_size);
}

bool Input::button_held(std::string_view name) {
    return (held_ & control(name).positive).any();
}

bool Input::button_pressed(std::string_view name) {
    return (pressed_ & control(name).positive).any();
}

bool Input::button_released(std::string_view name) {
    return (released_ & control(name).positive).any();
}

float Input::raw_axis(std::string_view name) {
    const Control& named = control(name);
    return key_direction(named) + travel(named);
}

float Input::axis(std::string_view name) {
    const Control& named = control(name);
    // Just the keys are smoothed; mouse and wheel travel is added in full.
    return named.smoothed + travel(named);
}

float Input::key_direction(const Control& control) const {
    // Opposite keys held together cancel out to 0.
    return static_cast<float>((held_ & control.positive).any() - (held_ & control.negative).any());
}

float Input::travel(const Control& control) const {
    switch (control.source) {
        case Control::Source::MouseX:
            return motion_.x * axis_per_mouse_pixel;
        case Control::Source::MouseY:
            return motion_.y * axis_per_mouse_pixel;
        case Control::Source::Wheel:
            return wheel_;
        case Control::Source::None:
            break;
    }
    return 0;
}

const Input::Control& Input::control(std::string_view name) {
    // Read at the first use of a name, not when Input is made.
    if (controls_.empty()) {
        read_controls();
    }
    const auto found = std::ranges::find(controls_, name, &Control::name);
    if (found == controls_.end()) {
        fail("there is no button or axis \"{}\"", name);
    }
    return *found;
}

void Input::read_controls() {
    const auto keys_in = [](std::string_view cell) {
        Keys keys;
        // Several keys can share a cell, parted by "|"; any one of them works the control.
        for (const std::string_view key : split(cell, "|")) {
            keys.set(look_up_key(key));
        }
        return keys;
    };
    const auto source_in = [](std::string_view cell) {
        // The words must stand in the order of Control::Source, as their position is cast to it.
        return static_cast<Control::Source>(
            parse_enumerator("none mouse_x mouse_y wheel", cell.empty() ? "none" : cell));
    };

    const ResourceFile& file = engine_.resources().require("controls.csv");
    const std::vector<CsvRecord> records = read_csv(file.read());
    // Filled aside and moved in at the end, so a bad row leaves controls_ empty and the next
    // lookup reads the file again.
    std::vector<Control> controls;
    // Row 0 holds the column titles.
    for (std::size_t row = 1; row < records.size(); ++row) {
        const auto& [line, cells] = records[row];
        try {
            require_count(cells.size(), 4);
            controls.push_back(
                {cells[0], keys_in(cells[1]), keys_in(cells[2]), source_in(cells[3])});
        } catch (const Failure& failure) {
            fail("{}:{}: {}", file.address, line, failure.what());
        }
    }
    controls_ = std::move(controls);
}

void Input::queue_pointer(Vec2 canvas_point) {
    queue_.push_back({Event::Kind::Pointer, canvas_point});
}

void Input::queue_motion(Vec2 screen_pixels) {
    queue_.push_back({Event::Kind::Motion, screen_pixels});
}

void Input::queue_wheel(float notches) {
    queue_.push_back({Event::Kind::Wheel, {0, notches}});
}

void Input::queue_key(std::string_view key, bool down) {
    // The name is resolved now, so an unknown key fails at the caller and not in a later frame.
    queue_.push_back({down ? Event::Kind::Down : Event::Kind::Up, {}, key_code(key)});
}

void Input::deliver_input() {
    // Must come first: apply_events stops at once while a pointer press or release is still
    // marked.
    forget_changes();
    apply_events();

    // At 60 frames a second a step is 0.05, so a key takes 20 frames to bring its axis from 0 to
    // 1.
    const float step = axis_speed * engine_.frame_time();
    for (Control& control : controls_) {
        const float wanted = key_direction(control);
        // Turning round starts from rest.
        const float from = wanted * control.smoothed < 0 ? 0 : control.smoothed;
        // From 0.8 with the opposite key held, the axis restarts at 0 and goes to -0.05; with no
        // key held it glides to 0.75. The clamp keeps it from overshooting.
        control.smoothed = from + std::clamp(wanted - from, -step, step);
    }
}

void Input::on_scene_change() {
    // Held keys, queued events and smoothed axes carry over into the new scene.
    forget_changes();
    cursor_lock_ = CursorLock::Free;
    cursor_visible_ = true;
}

void Input::forget_changes() {
    pressed_.reset();
    released_.reset();
    motion_ = {};
    wheel_ = 0;
}

void Input::apply_events() {
    // The event that presses or releases the pointer is still popped before the test ends the
    // loop; what follows waits for the next frame.
    for (; !queue_.empty() && !pointer_pressed() && !pointer_released(); queue_.pop_front()) {
        const Event& event = queue_.front();
        const bool down = event.kind == Event::Kind::Down;
        if (event.kind == Event::Kind::Pointer) {
            pointer_ = event.amount;
        } else if (event.kind == Event::Kind::Motion) {
            motion_ += event.amount;
        } else if (event.kind == Event::Kind::Wheel) {
            wheel_ += event.amount.y;
        } else if (held_[event.key] != down) {
            if (pressed_[event.key] || released_[event.key]) {
                // Returns without popping. If a key goes down and up within one frame, the up
                // stays at the front, with later events behind it in order, and is applied in the
                // next frame.
                return;
            }
            held_[event.key] = down;
            (down ? pressed_ : released_).set(event.key);
        }
    }
}

}  // namespace platform
