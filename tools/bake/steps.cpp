#include "bake/cast/cast_step.h"
#include "bake/job.h"
#include "bake/models/icon_step.h"
#include "bake/pictures/picture_step.h"
#include "bake/sounds/sound_step.h"

namespace bake {

std::vector<Step> all_steps() {
    return {
        {"models", model_icon_jobs},
        {"pictures", picture_jobs},
        {"cast", cast_jobs},
        {"sounds", sound_jobs},
    };
}

}  // namespace bake
