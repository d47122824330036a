#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace bench {

/// The list of benchmarks. Each times its own iterations and reports its figures as counters.
class Suite {
public:
    /// A brief suite runs so few iterations that it only shows that everything works.
    explicit Suite(bool brief) : brief_(brief) {}

    void add(const std::string& name, int iterations, std::function<void(benchmark::State&)> body);

    /// Whether a benchmark has thrown, or the game has logged a failure in one.
    bool has_failed() const { return failed_; }

private:
    bool brief_;
    bool failed_ = false;
};

void set_milliseconds(benchmark::State& state, double milliseconds);

void add_frame_benchmarks(Suite& suite);
void add_scene_change_benchmarks(Suite& suite);
void add_process_benchmarks(Suite& suite);

/// Does the errand that the arguments name, if this is a process that a benchmark has started.
bool run_errand(int count, char** arguments);

}  // namespace bench
