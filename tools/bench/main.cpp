/*
 * Runs the benchmarks, or a single errand when a benchmark has started this same program as a
 * child, which is why errands are looked for before any flags are parsed.
 */
#include <cstdio>
#include <string_view>

#include "bench/suite.h"

namespace {

void print_help() {
    std::puts("bench [--brief]: times the game; --brief only shows that the benchmarks work");
    benchmark::PrintDefaultHelp();
}

}  // namespace

int main(int count, char** arguments) {
    if (bench::run_errand(count, arguments)) {
        return 0;
    }
    benchmark::Initialize(&count, arguments, print_help);
    // `Initialize` has removed the library's own flags by now, so `--brief` may stand beside them.
    const bool brief = count == 2 && std::string_view{arguments[1]} == "--brief";
    if (!brief && benchmark::ReportUnrecognizedArguments(count, arguments)) {
        return 2;
    }

    bench::Suite suite{brief};
    bench::add_frame_benchmarks(suite);
    bench::add_scene_change_benchmarks(suite);
    bench::add_process_benchmarks(suite);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return suite.has_failed() ? 1 : 0;
}
