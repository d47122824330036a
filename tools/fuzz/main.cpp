// Feeds damaged text to the code that reads text from outside. It is at its best when built with
// the sanitizers.

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>

#include "app/command_line.h"
#include "mutation.h"
#include "platform/failure.h"
#include "platform/log.h"
#include "playtest/child_process.h"
#include "playtest/scratch_folder.h"

namespace {

using playtest::ChildProcess;
using Clock = std::chrono::steady_clock;

const std::map<std::string, std::unique_ptr<fuzz::Target> (*)()> targets{
    {"tables", fuzz::make_table_target},
    {"dates", fuzz::make_date_target},
    {"scenes", fuzz::make_scene_target},
    {"restore", fuzz::make_restore_target},
};

/// An input that takes longer counts as a hang.
constexpr unsigned longest_input_seconds = 60;
constexpr int most_faults = 20;

struct Run {
    std::string target;
    /// Inputs are numbered, and each is made from its number.
    std::int64_t first = 1;
    std::int64_t inputs = 1'000'000'000;
    int seconds = 300;
    bool show = false;
};

/// `current` tells the parent which input a crash belongs to.
void feed(const Run& run, std::int64_t from, Clock::time_point deadline,
          ChildProcess::Progress& current) {
    const auto target = targets.at(run.target)();
    const std::vector<fuzz::Input> samples = target->samples();
    std::int64_t accepted = 0;
    std::int64_t number = from;
    for (; number < run.first + run.inputs && Clock::now() < deadline; ++number) {
        current = number;
        alarm(longest_input_seconds);
        const fuzz::Input input = mutated(samples, number);
        if (run.show) {
            platform::log_line("input {}, {}:\n{}", number, input.name, input.text);
        }
        accepted += target->feed(input) ? 1 : 0;
    }
    fmt::print("{} of the last {} inputs were accepted\n", accepted, number - from);
}

/// A child process does the feeding, so that the run can go on after a crash.
void supervise(const Run& run) {
    // A child that crashes cannot clear away its own files.
    const playtest::ScratchFolder scratch;
    setenv("TMPDIR", scratch.path().c_str(), 1);

    const Clock::time_point deadline = Clock::now() + std::chrono::seconds{run.seconds};
    std::int64_t next = run.first;
    int faults = 0;
    while (faults < most_faults) {
        // A target may carry what one input did over to the next, so a fault is shown again by
        // all the inputs that the child was fed.
        const std::int64_t from = next;
        ChildProcess child{[&](auto& current) { feed(run, from, deadline, current); }};
        const std::optional<std::string> fault = child.wait();
        if (fault && child.progress() == 0) {
            platform::fail("the target broke down outside any input: {}", *fault);
        }
        next = std::max(next, child.progress() + 1);
        if (!fault) {
            break;
        }
        ++faults;
        platform::log_line("FAULT ({}): fuzz {} --first {} --inputs {} --show", *fault, run.target,
                           from, child.progress() - from + 1);
    }
    fmt::print("{}: {} inputs, {} faults\n", run.target, next - run.first, faults);
    if (faults > 0) {
        platform::fail("there were faults");
    }
}

void obey(CLI::App& flags, int count, char** arguments) {
    flags.description("Feeds damaged text to one of the game's readers.");
    Run run;
    flags.add_option("target", run.target)->required()->check(CLI::IsMember(targets));
    flags.add_option("--first", run.first, "The first input's number")->check(CLI::PositiveNumber);
    flags.add_option("--inputs", run.inputs, "Stops after so many")->check(CLI::PositiveNumber);
    flags.add_option("--seconds", run.seconds, "Stops after so long")->capture_default_str();
    flags.add_flag("--show", run.show, "Prints each input before it is fed");
    flags.parse(count, arguments);
    supervise(run);
}

}  // namespace

int main(int count, char** arguments) {
    return app::run_program("fuzz", [&](CLI::App& flags) { obey(flags, count, arguments); });
}
