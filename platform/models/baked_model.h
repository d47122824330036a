#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/models/model_file.h"

namespace platform {

class ModelElement;

/// Stands for a model file as read, includes and values in place: what its model is made from.
std::uint64_t fingerprint_of(const ModelElement& source);

/// A model worked out ahead, as the bake stores it beside the assets, so that a scene need not
/// build its surfaces again from the shapes.
std::string bake_model(const ModelData& model, std::uint64_t fingerprint);

/// The model again, if the bytes hold one made from a source with this fingerprint by this kind of
/// bake; otherwise nothing, and the model is built from its file.
std::optional<ModelData> unbake_model(std::string_view bytes, std::uint64_t fingerprint);

}  // namespace platform
