#pragma once

#include "bake/job.h"

namespace bake {

/// One job for each SVG of data/art/ that is not a shared part.
std::vector<Job> picture_jobs(const std::filesystem::path& data_folder);

/// The job that draws a self-contained SVG as the picture `path`, at `density` texels a unit.
Job svg_job(const std::filesystem::path& source, const std::string& path, std::string svg,
            PictureSize size, float density = 1);

}  // namespace bake
