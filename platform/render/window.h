#pragma once

#include <string>

#include "platform/math.h"

struct SDL_Window;

namespace platform {

/// Where the canvas lies on a surface: as large as fits, in the middle, in pixels from a corner.
struct Letterbox {
    glm::ivec2 corner{0};
    glm::ivec2 size{0};

    explicit Letterbox(glm::ivec2 surface);

    /// Surface pixels to one canvas pixel.
    float scale() const { return static_cast<float>(size.y) / canvas_height; }
};

struct WindowOptions {
    std::string title;
    /// Draws with no display and shows nothing.
    bool offscreen = false;
};

/// Sets up the heap for pictures, once; threads made before it may keep heaps of their own. Opening
/// a window calls it.
void share_one_heap();

/// A resizable portrait window with an OpenGL ES 3.0 context. Failing to open one is a `Failure`.
class Window {
public:
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return window_; }

    /// In real pixels, of which a dense display has more than it has window points.
    glm::ivec2 pixel_size() const;

    /// The canvas point under a window point, which is counted from the top left.
    Vec2 canvas_point(Vec2 window_point) const;

    void make_current() const;

    /// Shows what has been drawn.
    void present() const;

private:
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace platform
