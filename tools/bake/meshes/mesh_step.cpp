#include "bake/meshes/mesh_step.h"

#include <algorithm>
#include <memory>

#include "bake/files.h"
#include "platform/models/baked_model.h"
#include "platform/models/model_element.h"
#include "platform/resources/resources.h"

namespace bake {

using namespace platform;

namespace {

/// Folders of pieces that models include, and of clips that they and other objects share.
bool is_shared(const std::string& path) {
    return path.starts_with("clips/") || path.starts_with("parts/") ||
           path.find("/parts/") != std::string::npos;
}

/// A file of nothing but clips, for objects that are not models.
bool holds_only_clips(const ModelElement& source) {
    return std::ranges::all_of(source.children,
                               [](const ModelElement& child) { return child.name == "Clip"; });
}

}  // namespace

std::vector<Job> model_mesh_jobs(const std::filesystem::path& data_folder) {
    const std::filesystem::path models = data_folder / "models";
    const std::vector<std::filesystem::path> files = find_sources(models, ".xml");
    // A model may include any other file, and its surfaces follow the code that builds them.
    Fingerprint everything;
    for (const std::filesystem::path& file : files) {
        everything.add(resource_path(file, models)).add_file(file);
    }
    const std::filesystem::path platform = data_folder.parent_path() / "platform";
    for (const std::filesystem::path& file : find_sources(platform / "models", "")) {
        everything.add_file(file);
    }
    everything.add_file(platform / "math.h").add_file(platform / "math.cpp");
    const Resources resources{std::vector{data_folder}};
    std::vector<Job> jobs;
    for (const std::filesystem::path& file : files) {
        const std::string path = resource_path(file, models);
        if (is_shared(path)) {
            continue;
        }
        auto source = std::make_shared<const ModelElement>(load_model_elements(resources, path));
        if (holds_only_clips(*source)) {
            continue;
        }
        jobs.push_back({file, "models/" + path + ".model", everything, std::nullopt,
                        [source](const std::filesystem::path& output) {
                            write_file(output,
                                       bake_model(read_model(*source), fingerprint_of(*source)));
                        }});
    }
    return jobs;
}

}  // namespace bake
