#pragma once

// What the benchmarks read off the machine.

#include <vector>

namespace bench {

/// Milliseconds on the wall, and of processor time summed over all threads.
struct Cost {
    double wall = 0;
    double cpu = 0;
};

class Stopwatch {
public:
    Stopwatch();
    Cost elapsed() const;

private:
    Cost start_;
};

/// The sample below which `share` of them lie.
double percentile(std::vector<double> samples, double share);
double median(const std::vector<double>& samples);
double mean(const std::vector<double>& samples);

/// How often this process has asked the system to write anything anywhere.
long write_calls();
/// The most memory that this process has held.
double peak_mebibytes();

inline constexpr double bytes_per_mebibyte = 1 << 20;

}  // namespace bench
