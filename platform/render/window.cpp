/*
 * Opens an SDL window with its OpenGL ES context and converts window points to canvas points, the
 * canvas being scaled to fit and centred. The heap is set up first, then the video system, the
 * context attributes, the window and the context. close() undoes whatever of this exists, and
 * serves both the destructor and a constructor that fails halfway.
 */
#include "platform/render/window.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include "platform/failure.h"

namespace platform {

namespace {

constexpr Vec2 canvas_size{canvas_width, canvas_height};

/// The canvas's own size, or less on a display too low for it.
glm::ivec2 opening_size() {
    constexpr float share_of_display = 0.92f;
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) {
        return canvas_size;
    }
    // Both sides shrink alike: a usable height of 1000 leaves room for 920, and the canvas is
    // never enlarged.
    const float room = static_cast<float>(display.h) * share_of_display;
    return glm::round(canvas_size * std::min(1.0f, room / canvas_height));
}

}  // namespace

/// Pictures come and go by the megabyte, and memory that is new to the process costs more to touch
/// than they do to decode. So all threads share one heap, which keeps what is freed and, where the
/// system allows, is made of huge pages. Only what is touched of it takes up memory.
void share_one_heap() {
    static std::once_flag once;
    std::call_once(once, [] {
        constexpr int heap_bytes = 192 << 20;
        constexpr int largest_on_heap = 16 << 20;
        mallopt(M_ARENA_MAX, 1);
        mallopt(M_MMAP_THRESHOLD, largest_on_heap);
        // The heap grows by this much beyond a request, and keeps as much at its top when trimmed.
        mallopt(M_TOP_PAD, heap_bytes);

        char* start = static_cast<char*>(sbrk(0));
        // These 8 MiB are below the threshold for a mapping of their own, so they extend the heap,
        // and the advice covers the new stretch. The volatile keeps the compiler from dropping an
        // unused allocation.
        void* volatile makes_it_grow = std::malloc(largest_on_heap / 2);
        madvise(start, static_cast<char*>(sbrk(0)) - start, MADV_HUGEPAGE);
        std::free(makes_it_grow);
    });
}

Letterbox::Letterbox(glm::ivec2 surface) {
    const Vec2 room = Vec2{surface} / canvas_size;
    // The smaller ratio fits: a surface 2 canvases wide and 1.5 high gives 1.5, with a quarter of
    // a canvas free on either side. At least one pixel keeps scale() above zero for an empty
    // surface.
    size = glm::max(glm::round(canvas_size * std::min(room.x, room.y)), 1.0f);
    corner = (surface - size) / 2;
}

Window::Window(const WindowOptions& options) {
    share_one_heap();
    if (options.offscreen) {
        // SDL picks its driver during initialisation, so the hint comes first.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fail("cannot open a window: {}", SDL_GetError());
    }
    constexpr int depth_bits = 24;
    constexpr int channel_bits = 8;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depth_bits);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, channel_bits);
    }

    const glm::ivec2 size = options.offscreen ? glm::ivec2{canvas_size} : opening_size();
    const Uint32 manner =
        options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, size.x, size.y, SDL_WINDOW_OPENGL | manner);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) {
        // Closing may overwrite SDL's message, and the destructor does not run for a constructor
        // that throws.
        const std::string cause = SDL_GetError();
        close();
        fail("cannot open a window with OpenGL ES 3.0: {}", cause);
    }
    SDL_SetWindowMinimumSize(window_, canvas_width / 4, canvas_height / 4);
}

Window::~Window() {
    close();
}

void Window::close() {
    if (context_) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::pixel_size() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

Vec2 Window::canvas_point(Vec2 window_point) const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(window_, &size.x, &size.y);
    // With a scale of 0.5, a point 100 right of the middle and 50 below it becomes (200, -100).
    const Vec2 from_middle = (window_point - Vec2{size} / 2.0f) / Letterbox{size}.scale();
    return {from_middle.x, -from_middle.y};
}

void Window::make_current() const {
    if (SDL_GL_GetCurrentContext() != context_) {
        SDL_GL_MakeCurrent(window_, context_);
    }
}

void Window::present() const {
    SDL_GL_SwapWindow(window_);
}

}  // namespace platform
