#include "combat_skills/behaviours.h"

namespace combat_skills {

void register_behaviours(platform::Registry&) {}

}  // namespace combat_skills
