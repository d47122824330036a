/*
 * Builds an OpenGL ES program from two shader bodies, putting a shared preamble before each, and
 * owns it until destruction; a compile or link error ends in `fail` with the driver's log.
 */
#include "platform/render/shader.h"

#include <GLES3/gl3.h>

#include "platform/failure.h"
#include "platform/render/paint.h"

namespace platform {

namespace {

// The text goes through `fmt::format`, so the braces of GLSL are doubled. The `.0` after a number
// makes it a float, since GLSL ES does not convert integers: with a canvas 720 wide, x = 360
// becomes 360 * 2 / 720 = 1, the right edge.
constexpr const char* preamble = R"(#version 300 es
precision highp float;
vec4 canvas_to_clip(vec4 position) {{
    return position * vec4(2.0 / {}.0, 2.0 / {}.0, 1.0, 1.0);
}}
vec3 greyed(vec3 color, float amount) {{
    return mix(color, vec3(dot(color, vec3({}, {}, {}))), amount);
}}
{})";

constexpr int longest_log = 1024;

void attach(GLuint program, GLenum stage, std::string_view body) {
    const std::string source =
        fmt::format(preamble, canvas_width, canvas_height, brightness_weights.x,
                    brightness_weights.y, brightness_weights.z, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[longest_log] = "";
    glGetShaderInfoLog(shader, longest_log, nullptr, log);
    glAttachShader(program, shader);
    // Deletion only marks an attached shader; it lives on until the program goes.
    glDeleteShader(shader);
    if (!compiled) {
        fail("a shader does not compile: {}", log);
    }
}

}  // namespace

Shader::Shader(std::string_view vertex_source, std::string_view fragment_source)
    : program_(glCreateProgram()) {
    attach(program_, GL_VERTEX_SHADER, vertex_source);
    attach(program_, GL_FRAGMENT_SHADER, fragment_source);
    glLinkProgram(program_);
    GLint linked = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[longest_log] = "";
        glGetProgramInfoLog(program_, longest_log, nullptr, log);
        fail("a shader does not link: {}", log);
    }
}

Shader::~Shader() {
    glDeleteProgram(program_);
}

void Shader::use() const {
    glUseProgram(program_);
}

// Gives -1 for a name that the linked program does not use.
int Shader::uniform(const char* name) const {
    return glGetUniformLocation(program_, name);
}

}  // namespace platform
