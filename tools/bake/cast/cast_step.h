#pragma once

#include "bake/job.h"

namespace bake {

/// A body and a face picture for each row of data/art/_cast/recipes.csv.
std::vector<Job> cast_jobs(const std::filesystem::path& data_folder);

}  // namespace bake
