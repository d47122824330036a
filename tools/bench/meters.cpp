/*
 * Reads the system's clocks and counters, and boils samples down to one figure. Times come from
 * `clock_gettime` in milliseconds, while the write count and the peak of memory are looked up by
 * label in the kernel's reports under /proc/self, which ties this code to Linux.
 */
#include "bench/meters.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <numeric>
#include <string>

#include "platform/failure.h"

namespace bench {

namespace {

double milliseconds_on(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The number after `label` in one of the kernel's reports on this process.
long own_figure(const std::string& report, const std::string& label) {
    std::ifstream words{"/proc/self/" + report};
    long figure = 0;
    for (std::string word; words >> word;) {
        if (word == label && words >> figure) {
            return figure;
        }
    }
    platform::fail("/proc/self/{} has no \"{}\"", report, label);
}

}  // namespace

// The processor's clock is slow to read, so it is read outside the span of the wall's.
Stopwatch::Stopwatch() {
    start_.cpu = milliseconds_on(CLOCK_PROCESS_CPUTIME_ID);
    start_.wall = milliseconds_on(CLOCK_MONOTONIC);
}

Cost Stopwatch::elapsed() const {
    // Braced initialisers run in order, so the wall's clock is read first here and last in the
    // constructor, and its span holds neither read of the processor's clock.
    return {.wall = milliseconds_on(CLOCK_MONOTONIC) - start_.wall,
            .cpu = milliseconds_on(CLOCK_PROCESS_CPUTIME_ID) - start_.cpu};
}

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // Picks the nearest sample without interpolating: for 200 samples and a share of 0.99, 0.99 *
    // 199 = 197.01 gives index 197. There must be at least one sample.
    return samples.at(std::lround(share * static_cast<double>(samples.size() - 1)));
}

double median(const std::vector<double>& samples) {
    return percentile(samples, 0.5);
}

double mean(const std::vector<double>& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0) /
           static_cast<double>(samples.size());
}

long write_calls() {
    return own_figure("io", "syscw:");
}

double peak_mebibytes() {
    constexpr double bytes_per_kibibyte = 1024;
    return static_cast<double>(own_figure("status", "VmHWM:")) * bytes_per_kibibyte /
           bytes_per_mebibyte;
}

}  // namespace bench
