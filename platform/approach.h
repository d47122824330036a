#pragma once

#include "platform/math.h"

namespace platform {

// That share of the way from one value to another. The share is held to 0 to 1, so that a long
// frame does not overshoot.
float approach(float from, float to, float share);
Vec3 approach(Vec3 from, Vec3 to, float share);
Rotation approach(Rotation from, Rotation to, float share);

/// The share of the remaining way that an exponential approach at that rate a second covers in a
/// while: nearly all of it over a long while, but never more.
float share_approached(float rate, float seconds);

/// A step of at most that length, which ends exactly on the target.
Vec3 move_toward(Vec3 from, Vec3 to, float longest_step);

/// The vector at length 1, or zero when it is too short to point anywhere.
Vec3 direction_of(Vec3 vector);

}  // namespace platform
