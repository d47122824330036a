/*
 * Registers benchmarks with the library, which runs them later, and turns an exception in one into
 * a reported error, so that the others still run.
 */
#include "bench/suite.h"

#include <algorithm>

namespace bench {

void Suite::add(const std::string& name, int iterations,
                std::function<void(benchmark::State&)> body) {
    constexpr int brevity = 100;
    // Keeps a pointer to the suite, which must therefore outlive the run.
    const auto guarded = [this, body = std::move(body)](benchmark::State& state) {
        try {
            body(state);
        } catch (const std::exception& failure) {
            failed_ = true;
            state.SkipWithError(failure.what());
        }
    };
    benchmark::RegisterBenchmark(name.c_str(), guarded)
        ->Iterations(brief_ ? std::max(1, iterations / brevity) : iterations)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void set_milliseconds(benchmark::State& state, double milliseconds) {
    state.SetIterationTime(milliseconds / 1e3);
}

}  // namespace bench
