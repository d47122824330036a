/*
 * Moves values toward a target frame by frame, either by a share of the remaining way or by a step
 * of limited length.
 */
#include "platform/approach.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace platform {

float share_approached(float rate, float seconds) {
    // Independent of the frame rate: at rate 5, one step of 0.1 seconds covers about 0.39, and so
    // do two of 0.05.
    return 1 - std::exp(-rate * seconds);
}

float approach(float from, float to, float share) {
    return from + (to - from) * std::clamp(share, 0.0f, 1.0f);
}

Vec3 approach(Vec3 from, Vec3 to, float share) {
    return from + (to - from) * std::clamp(share, 0.0f, 1.0f);
}

Rotation approach(Rotation from, Rotation to, float share) {
    return glm::normalize(glm::slerp(from, to, std::clamp(share, 0.0f, 1.0f)));
}

Vec3 move_toward(Vec3 from, Vec3 to, float longest_step) {
    const float distance = glm::distance(from, to);
    // The first case also keeps equal points from dividing by zero.
    return distance <= longest_step ? to : from + (to - from) / distance * longest_step;
}

Vec3 direction_of(Vec3 vector) {
    constexpr float shortest = 1e-5f;
    const float length = glm::length(vector);
    return length > shortest ? vector / length : Vec3{0};
}

}  // namespace platform
