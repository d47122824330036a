/*
 * Maps a share of time to a share of change, with one curve for each way of pacing. Most Out
 * curves are their In shape run backwards from the end.
 */
#include "platform/animation/ease.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

float pull_back(float share) {
    constexpr float overshoot = 1.70158f;
    // Below 0 until a share of about 0.63, and lowest at about -0.1 near 0.42.
    return share * share * ((overshoot + 1) * share - overshoot);
}

float spring(float share) {
    constexpr float period = 0.3f;
    constexpr float halvings = 10;
    // Peaks at about 1.35 near a share of 0.15. At 1 the formula gives about 1.0005, which is why
    // eased answers the ends itself.
    return 1 - std::exp2(-halvings * share) * std::cos(2 * pi * share / period);
}

/// A fall and three rebounds, each a quarter as high as the one before.
float bounce(float share) {
    constexpr float falls_in_all = 2.75f;
    float time = share * falls_in_all;
    float half_flight = 1;
    // Time is counted from the middle of each flight. A share of 0.5 gives 1.375, which becomes
    // -0.125 in a flight of half-length 0.5, so the result is about 0.77.
    while (time > half_flight && half_flight > 0.125f) {
        time -= 1.5f * half_flight;
        half_flight /= 2;
    }
    return 1 - half_flight * half_flight + time * time;
}

}  // namespace

float eased(Ease ease, float share) {
    if (share <= 0 || share >= 1) {
        return share <= 0 ? 0 : 1;
    }
    const float left = 1 - share;
    switch (ease) {
        case Ease::InQuad:
            return share * share;
        case Ease::OutQuad:
            return 1 - left * left;
        case Ease::InOutQuad:
            return share < 0.5f ? 2 * share * share : 1 - 2 * left * left;
        case Ease::OutCubic:
            return 1 - left * left * left;
        case Ease::InOutSine:
            return (1 - std::cos(pi * share)) / 2;
        case Ease::InBack:
            return pull_back(share);
        case Ease::OutBack:
            return 1 - pull_back(left);
        case Ease::OutElastic:
            return spring(share);
        case Ease::OutBounce:
            return bounce(share);
        case Ease::Linear:
            break;
    }
    return share;
}

}  // namespace platform
