/*
 * Draws a list with OpenGL as the batches that `batcher_` makes of it. `draw` uploads the quads of
 * the whole frame at once, clears only what has to be cleared, then takes the batches in order,
 * setting the scissor and depth range before each goes to the mesh painter or to `draw_quads`.
 * Shaders and the mesh painter are made when first needed. An OpenGL context must be current
 * throughout, from the constructor to the destructor.
 */
#include "platform/render/renderer.h"

#include <GLES3/gl3.h>
#include <glm/common.hpp>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// The colour goes out twice, blended between the corners and flat, and a fragment source takes the
// one it needs, or neither.
constexpr const char* quad_vertex_source = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 corner_uv;
layout(location = 2) in vec4 corner_color;
layout(location = 3) in float corner_grey;
out vec2 uv;
out vec4 color;
flat out vec4 flat_color;
flat out float grey;
void main() {
    gl_Position = canvas_to_clip(position);
    uv = corner_uv;
    color = corner_color;
    flat_color = corner_color;
    grey = corner_grey;
})";

/// In the order of `Shading`.
constexpr const char* quad_fragment_sources[] = {
    R"(
flat in vec4 flat_color;
out vec4 pixel;
void main() { pixel = flat_color; })",
    R"(
in vec4 color;
out vec4 pixel;
void main() { pixel = color; })",
    R"(
uniform sampler2D page;
in vec2 uv;
out vec4 pixel;
void main() { pixel = texture(page, uv); })",
    R"(
uniform sampler2D page;
in vec2 uv;
in vec4 color;
out vec4 pixel;
void main() { pixel = texture(page, uv) * color; })",
    R"(
uniform sampler2D page;
in vec2 uv;
flat in vec4 flat_color;
flat in float grey;
out vec4 pixel;
void main() {
    vec4 texel = texture(page, uv) * flat_color;
    pixel = vec4(greyed(texel.rgb, grey), texel.a);
})"};

// The corners go round the quad, and its two triangles share the diagonal from 0 to 2.
constexpr std::array<GLuint, 6> quad_indices{0, 1, 2, 0, 2, 3};

/// OpenGL takes offsets into a buffer as pointers.
const void* offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void enable(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

void set_scissor(const Rect& clip, const Letterbox& box) {
    enable(GL_SCISSOR_TEST, clip != whole_canvas);
    const auto pixel = [&box](Vec2 point) {
        return glm::ivec2{
            glm::round((point - whole_canvas.min) / whole_canvas.size() * Vec2{box.size})};
    };
    const glm::ivec2 corner = box.corner + pixel(clip.min);
    // The size is the difference of two rounded corners, not a rounded size, so clips that share
    // an edge on the canvas share it in pixels too.
    const glm::ivec2 size = pixel(clip.max) - pixel(clip.min);
    glScissor(corner.x, corner.y, size.x, size.y);
}

/// Gives each space a nearer band of the depth buffer than the last, so one clear serves them all.
void set_space(int space, int space_count) {
    enable(GL_DEPTH_TEST, space != 0);
    if (space != 0) {
        const float band = 1.0f / static_cast<float>(space_count);
        // With 4 spaces, space 1 gets the depths from 0.75 to 1 and space 3 those from 0.25 to
        // 0.5. Space 0 is drawn without the depth test and needs no band.
        const float nearest = band * static_cast<float>(space_count - space);
        glDepthRangef(nearest, nearest + band);
    }
}

/// A colour and depth target in memory, drawn to for as long as it exists.
class MemoryTarget {
public:
    explicit MemoryTarget(glm::ivec2 size) {
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glGenRenderbuffers(2, buffers_);
        attach(buffers_[0], GL_RGBA8, GL_COLOR_ATTACHMENT0, size);
        attach(buffers_[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, size);
    }
    ~MemoryTarget() {
        // Deleting the bound framebuffer makes OpenGL bind the default one again.
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(2, buffers_);
    }
    // A copy would delete the same OpenGL names a second time.
    MemoryTarget(const MemoryTarget&) = delete;
    MemoryTarget& operator=(const MemoryTarget&) = delete;

private:
    static void attach(GLuint buffer, GLenum format, GLenum attachment, glm::ivec2 size) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    }

    GLuint framebuffer_ = 0;
    GLuint buffers_[2] = {};
};

}  // namespace

Renderer::Renderer() {
    glGenVertexArrays(1, &vertex_array_);
    glGenBuffers(1, &vertex_buffer_);
    glGenBuffers(1, &index_buffer_);
    glBindVertexArray(vertex_array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    // The vertex array remembers this binding, so binding the array is enough to reach the indices
    // later. It does not remember the one for `GL_ARRAY_BUFFER`, which `upload_quads` therefore
    // binds again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
    const auto attribute = [](GLuint location, GLint count, GLenum type, std::size_t start) {
        glEnableVertexAttribArray(location);
        // Records the vertex buffer bound at this moment. Anything but floats is normalized, so
        // colour bytes reach the shader as 0 to 1.
        glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(QuadVertex),
                              offset(start));
    };
    attribute(0, 4, GL_FLOAT, offsetof(QuadVertex, position));
    attribute(1, 2, GL_FLOAT, offsetof(QuadVertex, uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(QuadVertex, color));
    attribute(3, 1, GL_FLOAT, offsetof(QuadVertex, grey));

    glGenSamplers(1, &unfiltered_sampler_);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glSamplerParameteri(unfiltered_sampler_, filter, GL_NEAREST);
    }
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glSamplerParameteri(unfiltered_sampler_, axis, GL_CLAMP_TO_EDGE);
    }

    // Suits colours already multiplied by their opacity. A pixel with colour but an alpha of 0
    // adds its light to what lies behind.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
}

Renderer::~Renderer() {
    glDeleteSamplers(1, &unfiltered_sampler_);
    glDeleteVertexArrays(1, &vertex_array_);
    glDeleteBuffers(1, &vertex_buffer_);
    glDeleteBuffers(1, &index_buffer_);
}

void Renderer::draw(const DrawList& list, glm::ivec2 surface) {
    const Letterbox box{surface};
    // Comes first, since the upload, the clearing and the loop all read what it leaves in
    // `batcher_`.
    batcher_.build(list, box.scale());
    upload_quads();

    const std::vector<Batch>& batches = batcher_.batches();
    // Old colours could show where the batches leave the canvas open, or in the bars beside it
    // when the letterbox does not fill the surface.
    const bool needs_color = !batcher_.covers_canvas() || box.size != surface;
    const bool needs_depth = !batcher_.meshes().empty();
    glViewport(box.corner.x, box.corner.y, box.size.x, box.size.y);
    // `glClear` obeys both the scissor test and the depth mask, and the last frame may have left
    // the test on and the mask off.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear((needs_color ? GL_COLOR_BUFFER_BIT : 0) | (needs_depth ? GL_DEPTH_BUFFER_BIT : 0));
    if (mesh_painter_) {
        mesh_painter_->start_frame();
    }

    for (const Batch& batch : batches) {
        set_scissor(batch.scissor, box);
        // Without meshes the depth was not cleared, so it must not be tested either.
        set_space(needs_depth ? batch.space : 0, list.space_count());
        if (batch.holds_meshes()) {
            if (!mesh_painter_) {
                mesh_painter_.emplace();
            }
            // `first` and `count` run over the meshes in such a batch, and over the quads in the
            // others.
            mesh_painter_->draw(std::span{batcher_.meshes()}.subspan(batch.first, batch.count),
                                box.scale());
        } else {
            draw_quads(batch);
        }
    }
    // The exchange empties `release_idle_for_`, so a request is passed on for one frame only.
    textures_.end_frame(std::exchange(release_idle_for_, std::nullopt));
}

void Renderer::load_all(const DrawList& list, glm::ivec2 surface) {
    batcher_.load_all(list, Letterbox{surface}.scale());
}

void Renderer::upload_quads() {
    const std::vector<QuadVertex>& vertices = batcher_.vertices();
    glBindVertexArray(vertex_array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(QuadVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    // The indices depend on nothing but a quad's number, so they are kept between frames and
    // rewritten only when there are too few. Room is made for twice the need: 100 quads index 200,
    // and a later frame of 150 uploads none.
    if (const std::size_t quads = vertices.size() / 4; quads > indexed_quads_) {
        indexed_quads_ = 2 * quads;
        std::vector<GLuint> indices;
        for (GLuint quad = 0; quad < indexed_quads_; ++quad) {
            for (const GLuint corner : quad_indices) {
                // Each quad has four vertices of its own: quad 2 gives 8, 9, 10, 8, 10, 11.
                indices.push_back(4 * quad + corner);
            }
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                     GL_STATIC_DRAW);
    }
}

void Renderer::draw_quads(const Batch& batch) {
    const auto shading = static_cast<std::size_t>(batch.shading);
    std::optional<Shader>& shader = quad_shaders_[shading];
    if (!shader) {
        shader.emplace(quad_vertex_source, quad_fragment_sources[shading]);
    }
    shader->use();
    enable(GL_BLEND, batch.blended);
    // Quads may be tested against the depth but do not change it, so they cannot hide by depth
    // what is drawn after them.
    glDepthMask(GL_FALSE);
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    // A bound sampler overrides the texture's own filtering and wrapping; 0 lets the texture's
    // settings count again.
    glBindSampler(0, batch.filtered ? 0 : unfiltered_sampler_);
    glBindVertexArray(vertex_array_);
    // The offset is in bytes, 24 to a quad, so a batch that starts at quad 5 begins at byte 120.
    glDrawElements(GL_TRIANGLES, batch.count * static_cast<int>(quad_indices.size()),
                   GL_UNSIGNED_INT, offset(batch.first * sizeof(quad_indices)));
}

Bitmap Renderer::capture(const DrawList& list, glm::ivec2 surface) {
    // Has to be made before the drawing and live until the pixels are read, as both use the
    // framebuffer that it binds.
    const MemoryTarget target{surface};
    draw(list, surface);
    Bitmap bitmap{surface.x, surface.y};
    glReadPixels(0, 0, surface.x, surface.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // OpenGL hands over the bottom row first.
    for (int y = 0; y < surface.y / 2; ++y) {
        // Swaps rows in pairs from the outside in. With an odd height, such as 5, the middle row
        // stays where it is.
        std::swap_ranges(&bitmap.at(0, y), &bitmap.at(0, y) + surface.x,
                         &bitmap.at(0, surface.y - 1 - y));
    }
    return bitmap;
}

void Renderer::finish() const {
    glFinish();
}

}  // namespace platform
