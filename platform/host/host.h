#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <string>

#include "platform/input/input.h"
#include "platform/render/window.h"

union SDL_Event;

namespace platform {

class AudioDevice;

/// The window in which a player plays: it feeds an engine with input and real time, and shows what
/// the engine draws.
class Host {
public:
    static constexpr int frames_per_second = 60;

    /// The time from `last` until now, which becomes the new `last`, as a frame is given it: after
    /// a stall the game slows down rather than leaping ahead.
    static float frame_seconds(std::chrono::steady_clock::time_point& last);

    /// Having no display is a failure.
    explicit Host(const std::string& title);

    /// Starts `work` on a thread of its own, to be done while a host is made: opening the window
    /// takes a while, and what needs no window can go on beside it.
    template <class Work>
    static auto alongside(Work work) {
        share_one_heap();
        return std::async(std::launch::async, std::move(work));
    }

    /// Looks for the loudspeakers, which needs neither a window nor an engine, so it can be done on
    /// a thread of its own that `alongside` starts while the engine is made.
    static std::unique_ptr<AudioDevice> find_sound();
    /// Connects the screen's size and the loudspeakers; call it before the engine's first frame is
    /// shown.
    void prepare(Engine& engine);
    /// Until the window is closed or the game quits.
    void run(Engine& engine);

private:
    void handle(const SDL_Event& event, Engine& engine);
    void sleep_while_minimised(Engine& engine);
    void fit_screen(Input& input) const;
    void obey_cursor_requests(const Input& input);

    /// The system's fonts are looked through while the window opens.
    std::future<void> font_search_;
    Window window_;
    bool has_sound_ = false;
    bool minimised_ = false;
    CursorLock cursor_lock_ = CursorLock::Free;
};

}  // namespace platform
