#pragma once

#include <string_view>

namespace platform {

/// A linked OpenGL ES program.
///
/// The sources leave out the version line. Both may call `canvas_to_clip(vec4)`, for a projected
/// canvas position, and `greyed(vec3 color, float amount)`.
class Shader {
public:
    Shader(std::string_view vertex_source, std::string_view fragment_source);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    void use() const;
    int uniform(const char* name) const;

private:
    unsigned program_ = 0;
};

}  // namespace platform
