#include "bake/job.h"
#include "bake/pictures/picture_step.h"

namespace bake {

std::vector<Step> all_steps() {
    return {
        {"pictures", picture_jobs},
    };
}

}  // namespace bake
