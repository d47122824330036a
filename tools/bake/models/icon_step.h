#pragma once

#include "bake/job.h"

namespace bake {

/// Draws "Icon/Weapon_N" from each weapon's model and "Icon/Pet_N" from each tamable creature's.
std::vector<Job> model_icon_jobs(const std::filesystem::path& data_folder);

}  // namespace bake
