/*
 * Builds the table of baking steps, pairing each step's name with the function that supplies its
 * jobs; callers get a fresh copy in this order.
 */
#include "bake/cast/cast_step.h"
#include "bake/job.h"
#include "bake/meshes/mesh_step.h"
#include "bake/models/icon_step.h"
#include "bake/pictures/picture_step.h"
#include "bake/sounds/sound_step.h"

namespace bake {

std::vector<Step> all_steps() {
    // clang-format off
    return {
        {"models", model_icon_jobs},
        {"meshes", model_mesh_jobs},
        {"pictures", picture_jobs},
        {"cast", cast_jobs},
        {"sounds", sound_jobs},
    };
    // clang-format on
}

}  // namespace bake
