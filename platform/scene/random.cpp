/*
 * Draws all come from next, which advances one 64-bit state, except that forced rolls are used up
 * first and leave the state alone.
 */
#include "platform/scene/random.h"

namespace platform {

std::uint64_t Random::next() {
    // SplitMix64.
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::range(int min, int max) {
    if (!forced_.empty()) {
        const int roll = forced_.back();
        forced_.pop_back();
        return roll;
    }
    if (max <= min) {
        return min;
    }
    // Taken in 64 bits, since the distance between two ints may not fit in an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(next() % count));
}

float Random::range(float min, float max) {
    return min + (max - min) * unit();
}

float Random::unit() {
    constexpr int float_bits = 24;
    // A float holds 24 bits exactly, so nothing rounds up to 1.
    return static_cast<float>(next() >> (64 - float_bits)) / (1 << float_bits);
}

void Random::force(const std::vector<int>& rolls) {
    forced_.assign(rolls.rbegin(), rolls.rend());
}

}  // namespace platform
