/*
 * Keeps loaded models in a map by lower-case path, so spellings that differ only in case share one
 * copy.
 */
#include "platform/render/art.h"

#include "platform/models/model_file.h"
#include "platform/resources/resources.h"

namespace platform {

std::shared_ptr<const ModelData> Art::model(std::string_view path) {
    std::shared_ptr<const ModelData>& model = models_[lower_case(path)];
    if (!model) {
        model = std::make_shared<const ModelData>(load_model(resources_, path));
    }
    return model;
}

void Art::release_unused_assets() {
    // A count of 1 means that the map alone still holds the model.
    std::erase_if(models_, [](const auto& entry) { return entry.second.use_count() <= 1; });
    ++clear_outs_;
}

}  // namespace platform
