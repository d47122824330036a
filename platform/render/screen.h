#pragma once

#include "platform/render/renderer.h"

namespace platform {

class Engine;

/// Draws one engine's scenes into a window or a picture. Both must outlive it; the window may be an
/// off-screen one, and may serve one screen after another.
class Screen {
public:
    Screen(Engine& engine, const Window& window);
    ~Screen();

    /// Draws to the window, for `Window::present` to show. A failure is logged by the engine.
    void draw();

    /// The canvas at its own size, 720 x 1280, or letterboxed in another.
    Bitmap capture(glm::ivec2 size = {canvas_width, canvas_height});

    Renderer& renderer() { return renderer_; }
    std::size_t texture_bytes() const { return renderer_.texture_bytes(); }

private:
    void prepare(glm::ivec2 surface);

    Engine& engine_;
    const Window& window_;
    Renderer renderer_;
    DrawList list_;
    int clear_outs_ = 0;
};

}  // namespace platform
