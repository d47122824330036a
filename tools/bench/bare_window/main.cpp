// Opens a window like the game's, clears it once and says so in a line.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>

// The launch benchmarks run this program beside the game, and divide the game's time by its time.
int main() {
    constexpr int width = 720;
    constexpr int height = 1280;
    constexpr int depth_bits = 24;
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depth_bits);
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, width, height, SDL_WINDOW_OPENGL);
    if (window == nullptr || SDL_GL_CreateContext(window) == nullptr) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    // Waits for the graphics work to end, so that the line does not come too early.
    glFinish();
    std::puts("shown");
    // Output to a pipe is buffered, so without this the line would come only at exit.
    std::fflush(stdout);
    SDL_Quit();
}
