/*
 * Runs the game in a window at a steady pace. The constructor opens the window while fonts are
 * searched for on another thread, prepare connects screen size, sound and browser, and run then
 * loops until the engine quits. In each round SDL's events are queued in Input, the engine runs a
 * frame, cursor requests go to the window, and a started scene is drawn before the loop sleeps
 * until the next frame is due.
 */
#include "platform/host/host.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "platform/audio/audio.h"
#include "platform/audio/audio_device.h"
#include "platform/failure.h"
#include "platform/host/device.h"
#include "platform/render/screen.h"
#include "platform/services/services.h"

namespace platform {

namespace {

using Time = std::chrono::steady_clock;

// Integer division rounds down: a clock that counts nanoseconds gives 16666666 of them.
constexpr auto frame_period = Time::duration{std::chrono::seconds{1}} / Host::frames_per_second;
constexpr float longest_frame_seconds = 0.1f;

/// With no display SDL falls back on a driver that shows nothing, which only someone who asked for
/// it by name can want.
WindowOptions on_a_display(const std::string& title) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const bool started = search_quietly([] { return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0; });
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    const bool unseen = driver == "offscreen" || driver == "dummy";
    // The hint is null unless a driver was asked for, so "dummy" passes when chosen and fails as a
    // fallback.
    if (!started || (unseen && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr)) {
        fail("there is no display to open a window on");
    }
    return {.title = title};
}

std::string_view name_of_button(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return mouse_left;
        case SDL_BUTTON_RIGHT:
            return mouse_right;
        case SDL_BUTTON_MIDDLE:
            return mouse_middle;
        // The empty name of a further button makes handle drop the press.
        default:
            return {};
    }
}

}  // namespace

float Host::frame_seconds(Time::time_point& last) {
    const Time::time_point now = Time::now();
    const std::chrono::duration<float> passed = now - std::exchange(last, now);
    // After a stall of 2 seconds the frame is given 0.1, and the other 1.9 are dropped, since last
    // has already moved on to now.
    return std::min(passed.count(), longest_frame_seconds);
}

Host::Host(const std::string& title)
    : font_search_(alongside([] { Typesetter{}.lay_out("A", {}); })), window_(on_a_display(title)) {
    // The frames are paced by the clock too, so it does not matter if this is refused.
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

std::unique_ptr<AudioDevice> Host::find_sound() {
    std::unique_ptr<AudioDevice> found;
    // The device comes out through the captured found; the bool just meets search_quietly's
    // signature.
    search_quietly([&] {
        found = AudioDevice::open();
        return found != nullptr;
    });
    return found;
}

void Host::prepare(Engine& engine) {
    // Unlike get, wait does not rethrow, so an exception from the font search does not surface
    // here.
    font_search_.wait();
    fit_screen(engine.system<Input>());
    // An engine started otherwise than beside the window has not been given the loudspeakers.
    Audio& audio = engine.system<Audio>();
    has_sound_ = search_quietly([&] { return audio.open_device(); });
    engine.services().links().use_browser();
}

void Host::run(Engine& engine) {
    if (!has_sound_) {
        engine.log("there is no sound device, so the game plays in silence");
    }
    Screen screen{engine, window_};
    Time::time_point last = Time::now();
    // Both clocks start together: last measures the time given to the engine, due the moment to
    // sleep until.
    Time::time_point due = last;
    bool shown = true;
    while (!engine.is_quitting()) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            handle(event, engine);
        }
        sleep_while_minimised(engine);

        engine.run_frame(frame_seconds(last));
        // Follows the frame, so that a cursor request made in it reaches the window before the
        // frame is drawn.
        obey_cursor_requests(engine.system<Input>());
        const bool was_shown = std::exchange(shown, engine.scene_has_started());
        if (shown) {
            screen.draw();
            window_.present();
        } else if (was_shown) {
            // The first frame that shows nothing is not waited for: the next can show the scene
            // that it loaded.
            due = Time::now();
            continue;
        }

        // Time that a slow frame has lost is not made up for.
        due = std::max(due + frame_period, Time::now());
        // With due at 100 ms, a frame that finishes at 105 sleeps until about 117; one that
        // finishes at 130 moves due to 130 and does not sleep.
        std::this_thread::sleep_until(due);
    }
}

void Host::sleep_while_minimised(Engine& engine) {
    if (!minimised_) {
        return;
    }
    engine.system<Audio>().set_paused(true);
    // SDL_WaitEvent blocks, so a minimised game uses no frames. The window event that restores it
    // clears minimised_ in handle and ends the loop, as does quitting.
    for (SDL_Event event; minimised_ && !engine.is_quitting() && SDL_WaitEvent(&event) != 0;) {
        handle(event, engine);
    }
    engine.system<Audio>().set_paused(false);
}

// SDL turns the first finger on a touch screen into the mouse and its left button.
void Host::handle(const SDL_Event& event, Engine& engine) {
    Input& input = engine.system<Input>();
    const auto queue_key = [&](std::string_view name, bool down) {
        if (!name.empty()) {
            input.queue_key(name, down);
        }
    };
    switch (event.type) {
        case SDL_QUIT:
            engine.quit();
            break;
        case SDL_MOUSEMOTION:
            input.queue_pointer(window_.canvas_point({event.motion.x, event.motion.y}));
            // SDL's y grows downwards and the game's upwards, hence the sign.
            input.queue_motion({event.motion.xrel, -event.motion.yrel});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Queued ahead of the button, so that the press finds the pointer where it was made.
            input.queue_pointer(window_.canvas_point({event.button.x, event.button.y}));
            queue_key(name_of_button(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL:
            input.queue_wheel(event.wheel.preciseY);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Scancodes name a key by its place, whatever the keyboard layout. Repeats of a held
            // key are queued too, and Input ignores them.
            queue_key(SDL_GetScancodeName(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
            break;
        case SDL_WINDOWEVENT:
            // Reads the window's present state instead of telling the kinds of window event apart,
            // so hiding counts as minimising.
            minimised_ = (SDL_GetWindowFlags(window_.handle()) &
                          (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
            fit_screen(input);
            break;
        default:
            break;
    }
}

void Host::fit_screen(Input& input) const {
    input.set_screen_size(Letterbox{window_.pixel_size()}.size);
}

void Host::obey_cursor_requests(const Input& input) {
    // Calls SDL just when the request differs from the last one applied. Locked turns relative
    // mode on, Confined the grab, and Free turns both off.
    if (std::exchange(cursor_lock_, input.cursor_lock()) != input.cursor_lock()) {
        const auto is = [&](CursorLock lock) {
            return cursor_lock_ == lock ? SDL_TRUE : SDL_FALSE;
        };
        SDL_SetRelativeMouseMode(is(CursorLock::Locked));
        SDL_SetWindowMouseGrab(window_.handle(), is(CursorLock::Confined));
    }
    SDL_ShowCursor(input.cursor_visible() ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace platform
