#include "platform/render/mesh_painter.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

#include "platform/models/mesh.h"
#include "platform/models/toon.h"

namespace platform {

namespace {

enum Attribute : GLuint { position, normal, outline_normal, rgba, glow, attribute_count };

constexpr const char* body_vertex_source = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 3) in vec4 rgba;
layout(location = 4) in float glow;
uniform mat4 projection;
uniform mat3 facing;
uniform vec4 tint;
uniform vec2 grey_and_flash;
uniform vec3 emission;
out vec4 color;
out vec3 turned;
out float lit_share;
void main() {
    gl_Position = canvas_to_clip(projection * vec4(position, 1.0));
    turned = normalize(facing * normal);
    vec3 plain = greyed(rgba.rgb * tint.rgb + emission, grey_and_flash.x);
    color = vec4(mix(plain, vec3(1.0), grey_and_flash.y), rgba.a * tint.a);
    float own_light = max(glow, min(max(emission.r, max(emission.g, emission.b)), 1.0));
    lit_share = (1.0 - own_light) * (1.0 - grey_and_flash.y);
})";

constexpr const char* body_fragment_source = R"(
in vec4 color;
in vec3 turned;
in float lit_share;
out vec4 pixel;
uniform vec3 to_lamp;
uniform vec3 to_glint;
uniform vec3 shade;
uniform float shade_edge;
uniform float glint_edge;
uniform float glint_strength;
void main() {
    vec3 normal = normalize(turned);
    vec2 past_edges = vec2(shade_edge - dot(normal, to_lamp), dot(normal, to_glint) - glint_edge);
    vec2 steps = clamp(past_edges * vec2(50.0, 180.0), 0.0, 1.0) * lit_share;
    vec3 lit = color.rgb * mix(vec3(1.0), shade, steps.x);
    lit += min(color.rgb * 2.0, 1.0 - lit) * glint_strength * steps.y;
    pixel = vec4(lit * color.a, color.a);
})";

constexpr const char* lit_vertex_source = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 3) in vec4 rgba;
layout(location = 4) in float glow;
uniform mat4 projection;
uniform mat3 facing;
uniform mat3 axes;
uniform vec3 place;
uniform vec4 tint;
uniform vec2 grey_and_flash;
uniform vec3 emission;
out vec4 color;
out vec3 turned;
out vec3 point;
flat out vec3 own_light;
flat out float lit_share;
void lit_vertex() {
    gl_Position = canvas_to_clip(projection * vec4(position, 1.0));
    turned = normalize(facing * normal);
    point = place + axes * position;
    color = vec4(greyed(rgba.rgb * tint.rgb, grey_and_flash.x), rgba.a * tint.a);
    own_light = greyed(emission, grey_and_flash.x) + grey_and_flash.y;
    lit_share = 1.0 - glow;
})";

// The sun falls in two flat steps, and a lamp in one that fades with the distance.
constexpr const char* sun_source = R"(
uniform vec3 ambient;
uniform vec3 sun;
uniform vec3 to_sun;
vec3 sunlight(vec3 normal) {
    vec2 steps = clamp((dot(normal, to_sun) - vec2(0.05, 0.55)) * 50.0, 0.0, 1.0);
    return ambient + sun * dot(steps, vec2(0.55, 0.45));
})";

constexpr const char* lamp_uniforms_source = R"(
uniform vec3 lamp_places[most_lamps];
uniform vec3 lamp_colors[most_lamps];
uniform float lamp_reaches[most_lamps];)";

constexpr const char* lamps_source = R"(
in vec4 color;
in vec3 point;
out vec4 pixel;
float fade(int index) {
    vec3 way = lamp_places[index] - point;
    float near = max(1.0 - dot(way, way) * lamp_reaches[index], 0.0);
    return near * near;
})";

constexpr const char* paint_source = R"(
flat in vec3 own_light;
flat in float lit_share;
void paint(vec3 light) {
    vec3 lit = min(color.rgb * mix(vec3(1.0), light, lit_share) + own_light, 1.0);
    pixel = vec4(lit * color.a, color.a);
})";

/// For an opaque model with no light of its own, the same in fewer steps.
constexpr const char* plain_paint_source = R"(
void paint(vec3 light) { pixel = vec4(min(color.rgb * light, 1.0), 1.0); })";

/// How much of a lamp's light falls on a face turned this way.
constexpr const char* facing_lamp_source = R"(
vec3 facing_lamp(int index, vec3 normal) {
    return lamp_colors[index] * clamp(dot(normal, lamp_places[index] - point) * 12.0, 0.15, 1.0);
})";

constexpr const char* lit_vertex_main = R"(
void main() { lit_vertex(); })";

constexpr const char* lit_fragment_source = R"(
in vec3 turned;
void main() {
    vec3 light = sunlight(turned);
    for (int index = 0; index < lamp_count; ++index) {
        light += facing_lamp(index, turned) * fade(index);
    }
    paint(light);
})";

/// On a face of one normal the sun's light is the same all over, and so is the share of each
/// lamp's that the face's turn lets in: the face holds all the points at one distance along its
/// normal. They are worked out at a corner.
constexpr const char* flat_vertex_source = R"(
flat out vec3 face_sunlight;
flat out vec3 face_lamps[lamp_slots];
void main() {
    lit_vertex();
    face_sunlight = sunlight(turned);
    for (int index = 0; index < lamp_count; ++index) {
        face_lamps[index] = facing_lamp(index, turned);
    }
})";

constexpr const char* flat_fragment_source = R"(
flat in vec3 face_sunlight;
flat in vec3 face_lamps[lamp_slots];
void main() {
    vec3 light = face_sunlight;
    for (int index = 0; index < lamp_count; ++index) {
        light += face_lamps[index] * fade(index);
    }
    paint(light);
})";

constexpr const char* glowing_fragment_source = R"(
in vec4 color;
flat in vec3 own_light;
out vec4 pixel;
void main() { pixel = vec4(min(color.rgb + own_light, 1.0) * color.a, color.a); })";

/// An outline's corners, grown across the screen by GROWN: canvas pixels, worked out from the
/// outline's `width` there.
constexpr const char* outline_vertex_source = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec3 outline_normal;
layout(location = 4) in float outer;
uniform mat4 projection;
uniform mat3 facing;
uniform vec3 widths;
uniform float depth_push;
const float hairline = 1.0;
const float bold_stroke = 5.0;
void main() {
    vec4 point = projection * vec4(position, 1.0);
    vec3 turned = facing * outline_normal;
    vec2 outward = turned.xy / max(max(length(turned.xy), 0.5 * length(turned)), 1e-12);
    float width = clamp(widths.x / abs(point.w), hairline, bold_stroke);
    point.xy += outward * length(outline_normal) * (GROWN) * point.w;
    point.z += depth_push;
    gl_Position = canvas_to_clip(point);
})";

/// A hull grows all over; `widths` are the outline's width and how much wider it is drawn.
constexpr const char* hull_grown = "width + widths.y";
/// A strip grows from just within the figure's edge, half a pixel under its body, or for a rim
/// (`widths.z` 1) from the outline's edge.
constexpr const char* strip_grown = "outer > 0.5 ? width + widths.y : widths.z * width - 0.5";

std::string outline_vertex(std::string_view grown) {
    std::string source = outline_vertex_source;
    const std::string_view mark = "GROWN";
    source.replace(source.find(mark), mark.size(), grown);
    return source;
}

/// How many of the screen's pixels a strip is set back from the viewer (`strip_depth_push`).
constexpr float strip_depth_pixels = 4;

constexpr const char* outline_fragment_source = R"(
uniform vec4 tint;
out vec4 pixel;
void main() { pixel = vec4(tint.rgb * tint.a, tint.a); })";

bool is_see_through(const MeshItem* item) {
    return item->paint.tint.a < 1;
}

/// What is far from a camera has too fine an outline for a rim to be worth drawing.
bool needs_rim(const MeshItem* item) {
    constexpr float finest_with_rim = 2;
    const float distance = (item->projection * glm::vec4{item->mesh->bounds.centre(), 1}).w;
    return distance <= 1 || item->outline >= finest_with_rim * distance;
}

/// How far back a strip is set, so that, like a hull's back, it shows beside what it sits in only
/// where it stands out clearly: the figure's edge taken this many of the screen's pixels further
/// from the viewer, as added to a corner's depth before it is divided by its w.
float strip_depth_push(const Matrix& projection, float pixels) {
    const glm::vec4 across = glm::row(projection, 0);
    const glm::vec4 up = glm::row(projection, 1);
    const glm::vec4 depth = glm::row(projection, 2);
    const glm::vec4 distance = glm::row(projection, 3);
    const float pixels_per_unit = glm::length(Vec3{across});
    const Vec3 distance_axis{distance};
    if (pixels_per_unit <= 0) {
        return 0;
    }
    if (glm::length(distance_axis) <= 1e-6f * pixels_per_unit) {
        // Seen straight on: push along the line of sight.
        const Vec3 sight = glm::normalize(glm::cross(Vec3{across}, Vec3{up}));
        return pixels / pixels_per_unit * std::abs(glm::dot(Vec3{depth}, sight));
    }
    // In perspective: move away from the eye by a share of the way to it, which keeps the place
    // on the screen and adds the same to each depth before the division.
    const glm::mat3 axes = glm::transpose(glm::mat3{Vec3{across}, Vec3{up}, distance_axis});
    const Vec3 eye = -glm::inverse(axes) * Vec3{across.w, up.w, distance.w};
    const float share = pixels * glm::length(distance_axis) / pixels_per_unit;
    return share * std::abs(glm::dot(depth, glm::vec4{eye, 1})) / (1 + share);
}

bool light_alike(const Lighting& one, const Lighting& other) {
    const auto lamps = [](const Lighting& lighting) {
        return std::span{lighting.lamp_places}.first(lighting.lamp_count);
    };
    return std::ranges::equal(lamps(one), lamps(other));
}

bool glows_all_over(const MeshData& mesh) {
    return std::ranges::all_of(mesh.vertices, [](const MeshVertex& at) { return at.glow >= 1; });
}

/// The item's lighting, less the lamps that do not reach the part of it within `bounds`.
Lighting lighting_on(const MeshItem& item, const MeshBounds& bounds) {
    Lighting kept = *item.lighting;
    kept.lamp_count = 0;
    const Vec3 centre = item.place + item.facing * bounds.centre();
    Vec3 reach{0};
    for (int axis = 0; axis < 3; ++axis) {
        reach += glm::abs(item.facing[axis]) * bounds.size()[axis] / 2.0f;
    }
    for (int lamp = 0; lamp < item.lighting->lamp_count; ++lamp) {
        const Vec3 gap = glm::max(glm::abs(kept.lamp_places[lamp] - centre) - reach, 0.0f);
        if (glm::length(gap) < kept.lamp_ranges[lamp]) {
            const int place = kept.lamp_count++;
            kept.lamp_places[place] = kept.lamp_places[lamp];
            kept.lamp_colors[place] = kept.lamp_colors[lamp];
            kept.lamp_ranges[place] = kept.lamp_ranges[lamp];
        }
    }
    return kept;
}

/// The vertex and fragment shaders of a lit pass, given how it declares `lamp_count` and
/// `lamp_slots`.
std::pair<std::string, std::string> lit_sources(bool flat, std::string_view lamp_count) {
    const std::string lamps = fmt::format("const int most_lamps = {};{}{}", Lighting::most_lamps,
                                          lamp_count, lamp_uniforms_source);
    const std::string lamps_and_paint =
        lamps + lamps_source + (flat ? plain_paint_source : paint_source);
    if (flat) {
        return {fmt::format("{}{}{}{}{}", lamps, lit_vertex_source, sun_source, facing_lamp_source,
                            flat_vertex_source),
                lamps_and_paint + flat_fragment_source};
    }
    return {std::string{lit_vertex_source} + lit_vertex_main,
            fmt::format("{}{}{}{}", lamps_and_paint, sun_source, facing_lamp_source,
                        lit_fragment_source)};
}

}  // namespace

MeshPainter::Pass::Pass(std::string_view vertex_source, std::string_view fragment_source)
    : shader(vertex_source, fragment_source) {}

void MeshPainter::Pass::draw(const MeshItem& item, Color tint) const {
    draw(item, tint, {0, static_cast<std::uint32_t>(item.mesh->indices.size())});
}

void MeshPainter::Pass::draw(const MeshItem& item, Color tint, FaceRun run) const {
    place(item, tint);
    // Meshes are small enough to be read straight from memory, which leaves nothing to release.
    const MeshVertex& first = item.mesh->vertices.front();
    constexpr GLsizei stride = sizeof(MeshVertex);
    glVertexAttribPointer(position, 3, GL_FLOAT, GL_FALSE, stride, &first.position);
    glVertexAttribPointer(normal, 3, GL_FLOAT, GL_FALSE, stride, &first.normal);
    glVertexAttribPointer(outline_normal, 3, GL_FLOAT, GL_FALSE, stride, &first.outline_normal);
    glVertexAttribPointer(rgba, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, &first.rgba);
    glVertexAttribPointer(glow, 1, GL_FLOAT, GL_FALSE, stride, &first.glow);
    glDrawRangeElements(GL_TRIANGLES, 0, static_cast<GLuint>(item.mesh->vertices.size() - 1),
                        static_cast<GLsizei>(run.count), GL_UNSIGNED_INT,
                        item.mesh->indices.data() + run.first);
}

void MeshPainter::Pass::draw_strips(const MeshItem& item, Color tint,
                                    std::span<const std::uint32_t> corners) const {
    place(item, tint);
    // Every attribute is read, though only the place, the outline's normal and `outer` are used.
    const std::vector<OutlineCorner>& all = item.mesh->outline.corners;
    constexpr GLsizei stride = sizeof(OutlineCorner);
    glVertexAttribPointer(position, 3, GL_FLOAT, GL_FALSE, stride, &all.front().position);
    glVertexAttribPointer(normal, 3, GL_FLOAT, GL_FALSE, stride, &all.front().position);
    glVertexAttribPointer(outline_normal, 3, GL_FLOAT, GL_FALSE, stride,
                          &all.front().outline_normal);
    glVertexAttribPointer(rgba, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, &all.front().position);
    glVertexAttribPointer(glow, 1, GL_FLOAT, GL_FALSE, stride, &all.front().outer);
    glDrawRangeElements(GL_TRIANGLES, 0, static_cast<GLuint>(all.size() - 1),
                        static_cast<GLsizei>(corners.size()), GL_UNSIGNED_INT, corners.data());
}

void MeshPainter::Pass::place(const MeshItem& item, Color tint) const {
    // Normals turn by the cofactors, which unlike the inverse exist for a flattened mesh too.
    const glm::mat3& axes = item.facing;
    const float volume = glm::determinant(axes);
    glm::mat3 normals{glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]),
                      glm::cross(axes[0], axes[1])};
    normals *= volume < 0 ? -1.0f : 1.0f;
    glFrontFace(volume < 0 ? GL_CCW : GL_CW);
    glUniformMatrix4fv(projection, 1, GL_FALSE, glm::value_ptr(item.projection));
    glUniformMatrix3fv(facing, 1, GL_FALSE, glm::value_ptr(normals));
    glUniform4f(color, tint.r, tint.g, tint.b, std::min(tint.a, 1.0f));
}

MeshPainter::MeshPainter()
    : body_(body_vertex_source, body_fragment_source),
      hull_(outline_vertex(hull_grown), outline_fragment_source),
      strip_(outline_vertex(strip_grown), outline_fragment_source) {
    const Shader& shader = body_.shader;
    shader.use();
    glUniform3fv(shader.uniform("to_lamp"), 1, glm::value_ptr(toon::to_lamp));
    glUniform3fv(shader.uniform("to_glint"), 1, glm::value_ptr(toon::to_glint));
    glUniform3fv(shader.uniform("shade"), 1, glm::value_ptr(toon::shade));
    glUniform1f(shader.uniform("shade_edge"), toon::shade_edge);
    glUniform1f(shader.uniform("glint_edge"), toon::glint_edge);
    glUniform1f(shader.uniform("glint_strength"), toon::glint_strength);
}

const MeshPainter::BodyPass& MeshPainter::use_pass_for(const MeshItem& item) {
    if (item.lighting == nullptr) {
        body_.shader.use();
        return body_;
    }
    if (glows_all_over(*item.mesh)) {
        if (!glowing_body_) {
            glowing_body_.emplace(std::string{lit_vertex_source} + lit_vertex_main,
                                  glowing_fragment_source);
        }
        glowing_body_->shader.use();
        return *glowing_body_;
    }
    return use_lit_pass_for(item, {}, lighting_on(item, item.mesh->bounds));
}

const MeshPainter::LitPass& MeshPainter::use_lit_pass_for(const MeshItem& item, FaceRun run,
                                                          const Lighting& lighting) {
    const int lamps = lighting.lamp_count;
    // A plain flat face, opaque and with no light of its own, is also painted in fewer steps.
    const MeshPaint& paint = item.paint;
    const bool flat = run.flat && paint.tint.a >= 1 && paint.flash <= 0 &&
                      Vec3{paint.emission.r, paint.emission.g, paint.emission.b} == Vec3{0};
    std::optional<LitPass>& built_in = lit_bodies_.at(flat).at(lamps);
    if (!built_in && may_make_lit_pass_) {
        const auto [vertex, fragment] = lit_sources(
            flat,
            fmt::format("const int lamp_count = {}, lamp_slots = {};", lamps, std::max(lamps, 1)));
        built_in.emplace(vertex, fragment);
        may_make_lit_pass_ = false;
    }
    std::optional<LitPass>& any = any_lamps_.at(flat);
    if (!built_in && !any) {
        const auto [vertex, fragment] = lit_sources(
            flat, fmt::format("uniform highp int lamp_count; const int lamp_slots = {};",
                              Lighting::most_lamps));
        any.emplace(vertex, fragment);
    }
    const LitPass& pass = built_in ? *built_in : *any;
    std::array<float, Lighting::most_lamps> reaches{};
    for (int lamp = 0; lamp < lamps; ++lamp) {
        reaches[lamp] = 1 / (lighting.lamp_ranges[lamp] * lighting.lamp_ranges[lamp]);
    }
    pass.shader.use();
    glUniform1i(pass.lamp_count, lamps);
    glUniformMatrix3fv(pass.axes, 1, GL_FALSE, glm::value_ptr(item.facing));
    glUniform3fv(pass.place, 1, glm::value_ptr(item.place));
    glUniform3fv(pass.ambient, 1, glm::value_ptr(lighting.ambient));
    glUniform3fv(pass.sun, 1, glm::value_ptr(lighting.sun));
    glUniform3fv(pass.to_sun, 1, glm::value_ptr(lighting.to_sun));
    glUniform3fv(pass.lamp_places, lamps, glm::value_ptr(lighting.lamp_places[0]));
    glUniform3fv(pass.lamp_colors, lamps, glm::value_ptr(lighting.lamp_colors[0]));
    glUniform1fv(pass.lamp_reaches, lamps, reaches.data());
    return pass;
}

void MeshPainter::draw(std::span<const MeshItem* const> meshes, float pixel_scale) {
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    for (GLuint attribute = 0; attribute < attribute_count; ++attribute) {
        glEnableVertexAttribArray(attribute);
    }
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    find_strips(meshes);

    const bool fading = std::ranges::any_of(meshes, is_see_through);
    if (fading) {
        // With the depths laid down first, a fading figure shows its skin and not its insides.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        draw_bodies(meshes);
        draw_outlines(meshes, 0, 1);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    (fading ? glEnable : glDisable)(GL_BLEND);
    draw_bodies(meshes);
    draw_outlines(meshes, 0, 1);
    if (!fading) {
        // A half-clear rim smooths the outline's steps for far less than multisampling costs.
        constexpr float rim_pixels = 0.55f;
        glEnable(GL_BLEND);
        draw_outlines(meshes, rim_pixels / pixel_scale, 0.5f);
    }
    glDisable(GL_CULL_FACE);
}

void MeshPainter::draw_bodies(std::span<const MeshItem* const> meshes) {
    glCullFace(GL_BACK);
    const auto draw_body = [](const MeshItem& item, const BodyPass& pass, FaceRun run) {
        glUniform2f(pass.grey_and_flash, std::clamp(item.paint.grey, 0.0f, 1.0f),
                    std::clamp(item.paint.flash, 0.0f, 1.0f));
        const Color emission = item.paint.emission;
        glUniform3f(pass.emission, emission.r, emission.g, emission.b);
        pass.draw(item, item.paint.tint, run);
    };
    for (const MeshItem* item : meshes) {
        const MeshData& mesh = *item->mesh;
        if (item->lighting == nullptr || mesh.runs.empty() || glows_all_over(mesh)) {
            draw_body(*item, use_pass_for(*item),
                      {0, static_cast<std::uint32_t>(mesh.indices.size())});
            continue;
        }
        // Software rendering pays for each step at each pixel: a flat face's sun is one, as is a
        // lamp that does not reach so far, and light of a model's own. Runs alike are drawn as one.
        // Each run's lighting is worked out once: a run that does not join is the next one drawn.
        Lighting ahead = lighting_on(*item, mesh.runs.front().bounds);
        for (std::size_t next = 0; next < mesh.runs.size();) {
            FaceRun drawn = mesh.runs[next];
            const Lighting lighting = ahead;
            for (++next; next < mesh.runs.size(); ++next) {
                const FaceRun& run = mesh.runs[next];
                ahead = lighting_on(*item, run.bounds);
                if (run.flat != drawn.flat || !light_alike(ahead, lighting)) {
                    break;
                }
                drawn.count += run.count;
            }
            draw_body(*item, use_lit_pass_for(*item, drawn, lighting), drawn);
        }
    }
}

void MeshPainter::find_strips(std::span<const MeshItem* const> meshes) {
    strips_.clear();
    strip_corners_.clear();
    for (const MeshItem* item : meshes) {
        const MeshOutline& outline = item->mesh->outline;
        Strips& strips = strips_.emplace_back();
        strips.first = static_cast<std::uint32_t>(strip_corners_.size());
        if (item->outline > 0 && !outline.empty()) {
            strips.depth_push = strip_depth_push(item->projection, strip_depth_pixels);
            // Which way a triangle faces on the screen is the sign of the determinant of its
            // corners' x, y and w there, which holds for corners behind the viewer too.
            seen_.resize(outline.corners.size() / 2);
            const Matrix& projection = item->projection;
            const glm::mat3x4 rows{glm::row(projection, 0), glm::row(projection, 1),
                                   glm::row(projection, 3)};
            for (std::size_t place = 0; place < seen_.size(); ++place) {
                seen_[place] = glm::vec4{outline.corners[2 * place].position, 1} * rows;
            }
            facing_viewer_.resize(outline.triangles.size());
            for (std::size_t triangle = 0; triangle < outline.triangles.size(); ++triangle) {
                const auto& [a, b, c] = outline.triangles[triangle];
                facing_viewer_[triangle] =
                    glm::determinant(glm::mat3{seen_[a], seen_[b], seen_[c]}) > 0;
            }
            for (const OutlineSide& side : outline.sides) {
                if (facing_viewer_[side.left] != facing_viewer_[side.right]) {
                    const std::uint32_t from = 2 * side.from;
                    const std::uint32_t to = 2 * side.to;
                    strip_corners_.insert(strip_corners_.end(),
                                          {from, to, from + 1, to, to + 1, from + 1});
                }
            }
        }
        strips.count = static_cast<std::uint32_t>(strip_corners_.size()) - strips.first;
    }
}

void MeshPainter::draw_outlines(std::span<const MeshItem* const> meshes, float widening,
                                float opacity) const {
    // A rim is drawn wider than the outline, and only where it is worth it.
    const bool rim = widening > 0;
    // Keeps an outline that grazes a neighbouring shape from speckling it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2, 2);
    // Where the outlined surface closes up, only strips along the figure's edges are drawn: a hull
    // would draw its whole back for the body to hide.
    strip_.shader.use();
    glDisable(GL_CULL_FACE);
    for (std::size_t index = 0; index < meshes.size(); ++index) {
        const MeshItem& item = *meshes[index];
        const Strips& strips = strips_[index];
        if (strips.count > 0 && (!rim || needs_rim(&item))) {
            glUniform3f(strip_widths_, item.outline, widening, rim ? 1 : 0);
            glUniform1f(strip_depth_push_, strips.depth_push);
            strip_.draw_strips(item, ink.with_alpha(item.paint.tint.a * opacity),
                               std::span{strip_corners_}.subspan(strips.first, strips.count));
        }
    }
    glEnable(GL_CULL_FACE);
    hull_.shader.use();
    glCullFace(GL_FRONT);
    for (const MeshItem* item : meshes) {
        if (item->outline > 0 && item->mesh->outline.empty() && (!rim || needs_rim(item))) {
            glUniform3f(hull_widths_, item->outline, widening, 0);
            hull_.draw(*item, ink.with_alpha(item->paint.tint.a * opacity));
        }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace platform
