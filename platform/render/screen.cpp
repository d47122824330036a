#include "platform/render/screen.h"

#include <utility>

#include "platform/render/art.h"
#include "platform/render/draw_order.h"

namespace platform {
namespace {

/// The renderer is built in whatever context is current.
Renderer renderer_for(const Window& window) {
    window.make_current();
    return Renderer{};
}

}  // namespace

Screen::Screen(Engine& engine, const Window& window)
    : engine_(engine), window_(window), renderer_(renderer_for(window)) {}

Screen::~Screen() {
    window_.make_current();
}

void Screen::prepare(glm::ivec2 surface) {
    // What was seen in the last minute is likely to be seen again soon.
    constexpr int idle_frames = 3600;
    window_.make_current();
    draw_scene(engine_, list_);
    const int clear_outs = engine_.system<Art>().clear_outs();
    if (std::exchange(clear_outs_, clear_outs) != clear_outs) {
        renderer_.load_all(list_, surface);
        renderer_.release_unused(idle_frames);
    }
}

void Screen::draw() {
    engine_.guard(nullptr, "drawing", [this] {
        prepare(window_.pixel_size());
        renderer_.draw(list_, window_.pixel_size());
    });
}

Bitmap Screen::capture(glm::ivec2 size) {
    prepare(size);
    return renderer_.capture(list_, size);
}

}  // namespace platform
