#pragma once

#include "platform/models/mesh.h"

namespace platform {

class ModelElement;

/// The white mesh that a `<Sphere>`, `<Lathe>` or other shape element describes. `scale` is how
/// much its groups enlarge it: a shape that names no "sides" gets more of them the bigger it is.
MeshData read_shape(const ModelElement& element, float scale);

/// A whole number that says how many of something to build.
int read_count(const ModelElement& element, std::string_view attribute, int least, int otherwise);

}  // namespace platform
