#pragma once

#include "bake/job.h"

namespace bake {

/// A body and a face picture for each row of data/art/_cast/recipes.csv, and the boss's
/// picture for each row of the daily dungeon's table.
std::vector<Job> cast_jobs(const std::filesystem::path& data_folder);

}  // namespace bake
