#pragma once

#include "combat/forward.h"

namespace combat {

/// Shows an effect from its beginning, even while it is still on screen.
void replay(Object& effect);

/// A shown copy of a template, placed under `parent`.
Object& spawn(const Object& original, Object& parent, Vec3 position = Vec3{0},
              Vec3 scale = Vec3{1});

}  // namespace combat
