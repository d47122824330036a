#pragma once

#include <cstdint>
#include <vector>

namespace platform {

/// A stream of random numbers that is the same on every machine for the same seed.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// A whole number from `min` up to but not including `max`; `min` when there is none.
    int range(int min, int max);
    /// A number from `min` to `max`.
    float range(float min, float max);
    /// A number from 0 up to 1.
    float unit();

    /// Has the next whole-number draws give these values, whatever their ranges.
    void force(const std::vector<int>& rolls);

private:
    std::uint64_t next();

    std::uint64_t state_;
    std::vector<int> forced_;  // the next roll is last
};

}  // namespace platform
