#pragma once

#include "bake/job.h"

namespace bake {

/// Works out every model's surfaces ahead, into "models/PATH.model", which the game reads in
/// place of building them from the shapes of "models/PATH.xml".
std::vector<Job> model_mesh_jobs(const std::filesystem::path& data_folder);

}  // namespace bake
