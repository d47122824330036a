/*
 * Brings the assets folder in line with the steps: plans the jobs, removes outputs that no job
 * makes any longer, makes the stale ones on several threads and notes what each was made from. The
 * ledger carries those notes from one run to the next. Failures are collected in the report, so
 * one bad source does not hold up the other jobs.
 */
#include "bake/runner.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "bake/files.h"
#include "platform/resources/resources.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// The fingerprint that each output was last made from.
using Ledger = std::map<std::string, std::uint64_t>;

constexpr std::string_view ledger_name = ".ledger";

/// Raising it makes everything again, as is needed when the game comes to read files of a new form.
constexpr std::string_view edition = "2";

// The path comes last on its line and is read to the end, so it may contain spaces. Without a file
// the ledger is empty and everything counts as stale.
Ledger read_ledger(const fs::path& file) {
    Ledger ledger;
    std::istringstream lines(fs::exists(file) ? read_file(file) : "");
    std::uint64_t fingerprint = 0;
    for (std::string output; lines >> fingerprint >> std::ws && std::getline(lines, output);) {
        ledger[output] = fingerprint;
    }
    return ledger;
}

void write_ledger(const fs::path& file, const Ledger& ledger) {
    std::string text;
    for (const auto& [output, fingerprint] : ledger) {
        text += fmt::format("{} {}\n", fingerprint, output);
    }
    write_file(file, text);
}

std::vector<Job> jobs_of(const Step& step, const Folders& folders) {
    Fingerprint code;
    code.add(edition);
    // The step's own sources count as inputs of all its jobs, so editing one redoes everything
    // that the step makes.
    for (const fs::path& file : find_sources(folders.code / step.name, "")) {
        code.add_file(file);
    }
    std::vector<Job> jobs = step.list_jobs(folders.data);
    for (Job& job : jobs) {
        job.inputs.add(std::to_string(code.value()));
    }
    return jobs;
}

/// Every step's jobs, by output path in lower case: the game finds files without regard to case,
/// so two outputs may not differ by case alone.
std::map<std::string, Job> plan(const std::vector<Step>& steps, const Folders& folders,
                                Report& report) {
    std::map<std::string, Job> jobs;
    for (const Step& step : steps) {
        // Caught for each step, so the others are still planned. A step that throws adds no jobs
        // at all, since its list is complete before the first is entered.
        try {
            for (const Job& job : jobs_of(step, folders)) {
                // The first job keeps the place; a later one for the same path is reported and not
                // made.
                const auto [first, is_new] = jobs.emplace(platform::lower_case(job.output), job);
                if (!is_new) {
                    report.errors.push_back(fmt::format("{}: {} is also made from {}",
                                                        job.source.string(), job.output,
                                                        first->second.source.string()));
                }
            }
        } catch (const std::exception& error) {
            report.errors.emplace_back(error.what());
        }
    }
    return jobs;
}

void remove_orphans(const std::map<std::string, Job>& jobs, const fs::path& assets, Ledger& ledger,
                    Report& report) {
    report.removed = static_cast<int>(std::erase_if(ledger, [&](const auto& entry) {
        const auto job = jobs.find(platform::lower_case(entry.first));
        // A change of case alone also counts: when "Icon/a.png" is now made as "Icon/A.png", the
        // old file goes and the new name, unknown to the ledger, is made afresh. Files that the
        // ledger does not list are left alone.
        const bool is_orphan = job == jobs.end() || job->second.output != entry.first;
        if (is_orphan) {
            fs::remove(assets / entry.first);
        }
        return is_orphan;
    }));
}

void make_all(const std::vector<const Job*>& jobs, const fs::path& assets, Ledger& ledger,
              Report& report) {
    std::atomic<std::size_t> next = 0;
    std::mutex results;
    const auto work = [&] {
        // The shared counter hands each index to a single worker, and a worker stops once it runs
        // past the end.
        for (std::size_t index = next++; index < jobs.size(); index = next++) {
            const Job& job = *jobs[index];
            try {
                // Runs outside the lock, so jobs work side by side and must not depend on one
                // another. The lock guards just the ledger and the report.
                job.make(assets / job.output);
                const std::lock_guard lock(results);
                ledger[job.output] = job.inputs.value();
                ++report.made;
            } catch (const std::exception& error) {
                const std::lock_guard lock(results);
                report.errors.push_back(fmt::format("{}: {}", job.source.string(), error.what()));
            }
        }
    };
    // The number of cores may be reported as 0, hence at least one worker. Declared last, the
    // threads are joined before the counter, the lock and the closure they use go away.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    std::ranges::generate(workers, [&] { return std::jthread(work); });
}

std::string picture_list(const std::map<std::string, Job>& jobs) {
    std::string text = "Path,Width,Height,Left,Top,Right,Bottom\n";
    for (const auto& [key, job] : jobs) {
        if (job.picture) {
            // Paths are listed without extension: "Icon/Pet_0.png" as "Icon/Pet_0".
            text += fmt::format("{},{},{},{}\n", fs::path(job.output).replace_extension().string(),
                                job.picture->width, job.picture->height,
                                fmt::join(job.picture->slice, ","));
        }
    }
    return text;
}

}  // namespace

Report run(const std::vector<Step>& steps, const Folders& folders) {
    Report report;
    const std::map<std::string, Job> jobs = plan(steps, folders, report);
    const fs::path ledger_file = folders.assets / ledger_name;
    Ledger ledger = read_ledger(ledger_file);

    // A step that could not list its jobs says nothing about which outputs are orphans.
    if (report.errors.empty()) {
        remove_orphans(jobs, folders.assets, ledger, report);
        // After a planning error the old list stays, as a new one could lack pictures.
        write_file(folders.assets / "pictures.csv", picture_list(jobs));
    }

    std::vector<const Job*> stale;
    for (const auto& [key, job] : jobs) {
        const fs::path file = folders.assets / job.output;
        // Looking up an unknown output enters it as 0, which then differs from the job's
        // fingerprint. A missing file is remade even if its inputs are unchanged.
        if (ledger[job.output] != job.inputs.value() || !fs::exists(file)) {
            // Replaced by the real fingerprint when the job succeeds; a failed one keeps the 0 and
            // is tried again in the next run.
            ledger[job.output] = 0;
            fs::create_directories(file.parent_path());
            // The pointers stay good because the map is constant and outlives the workers.
            stale.push_back(&job);
        }
    }
    // Written twice, so that an interrupted bake never trusts a half-written file.
    write_ledger(ledger_file, ledger);
    make_all(stale, folders.assets, ledger, report);
    write_ledger(ledger_file, ledger);
    return report;
}

}  // namespace bake
