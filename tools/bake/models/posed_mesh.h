#pragma once

#include "platform/models/model_file.h"

namespace bake {

/// The part `top` and all that is shown below it as one mesh, in the space that holds `top`'s
/// matrix. `matrices` come from `ModelData::pose`.
platform::MeshData posed_mesh(const platform::ModelData& model,
                              const std::vector<platform::Matrix>& matrices, int top = 0);

}  // namespace bake
