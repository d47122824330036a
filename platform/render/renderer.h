#pragma once

#include <array>
#include <optional>

#include "platform/render/batcher.h"
#include "platform/render/mesh_painter.h"
#include "platform/render/shader.h"
#include "platform/render/window.h"

namespace platform {

/// Draws a `DrawList` with OpenGL ES. The context it was made in must be current for all its life.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws to the window's surface of the given size in pixels, between black bars if need be.
    void draw(const DrawList& list, glm::ivec2 surface);

    /// Draws to memory.
    Bitmap capture(const DrawList& list, glm::ivec2 surface = {canvas_width, canvas_height});

    /// Loads all that the list holds, even behind a curtain, so that lifting it does not stutter.
    void load_all(const DrawList& list, glm::ivec2 surface);

    /// After the next frame, releases every texture that so many frames up to then did not use.
    void release_unused(int idle_frames = 1) { release_idle_for_ = idle_frames; }

    /// Waits until all that was asked for has been drawn, for those who time it.
    void finish() const;

    std::size_t texture_bytes() const { return textures_.bytes(); }

private:
    void upload_quads();
    void draw_quads(const Batch& batch);

    TextureCache textures_;
    Batcher batcher_{textures_};
    std::array<std::optional<Shader>, 5> quad_shaders_;
    std::optional<MeshPainter> mesh_painter_;
    unsigned vertex_array_ = 0;
    unsigned vertex_buffer_ = 0;
    unsigned index_buffer_ = 0;
    unsigned unfiltered_sampler_ = 0;
    std::size_t indexed_quads_ = 0;
    std::optional<int> release_idle_for_;
};

}  // namespace platform
