#pragma once

#include "bake/job.h"

namespace bake {

/// One job for each recipe of data/sound/.
std::vector<Job> sound_jobs(const std::filesystem::path& data_folder);

}  // namespace bake
