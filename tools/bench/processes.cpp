// What can only be seen from outside a fresh process: the launch, and the peak of memory.

#include <GLES3/gl3.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <iostream>
#include <optional>

#include "app/game.h"
#include "app/scene_entry.h"
#include "bench/rig.h"
#include "bench/suite.h"
#include "core/scenes.h"
#include "platform/failure.h"
#include "platform/host/host.h"
#include "playtest/scratch_folder.h"

namespace bench {

using namespace platform;

namespace {

// The kernel resolves this link to the running binary, so a benchmark can start this same program
// again, and `run_errand` then turns the copy to one of the errands below.
constexpr const char* this_program = "/proc/self/exe";
constexpr const char* launch_errand = "--errand=launch";
constexpr const char* visit_errand = "--errand=visit";

/// Quits, and says so in a line, once the title has been drawn.
class TitleWatch : public System {
public:
    explicit TitleWatch(Engine& engine) : engine_(engine) {}

    void advance() override {
        if (engine_.scene_name() == core::scenes::title) {
            engine_.quit();
        }
    }

private:
    Engine& engine_;
};

/// Starts as the game's own program does, and ends with the title's first frame.
void launch_to_title(const char* save_folder) {
    EngineOptions options = app::engine_options();
    options.save_folder = save_folder;
    options.print_log = false;
    // Declared before the engine so as to outlive it, since locals are destroyed in reverse order.
    // The last callback fills it, which must have happened before `prepare`.
    std::unique_ptr<Host> host;
    const std::unique_ptr<Engine> engine = app::start_beside_window(
        options, options.scenes.front(), [](Engine& made) { made.system<TitleWatch>(); },
        [&] { host = std::make_unique<Host>("bench"); });
    host->prepare(*engine);
    host->run(*engine);
    // Waits for the graphics work to end, so that the line at which the parent stops its clock
    // cannot come before the frame is complete.
    glFinish();
    std::cout << "shown" << '\n' << std::flush;
}

/// Visits each scene for that many frames, and tells the peak of memory before and after.
void visit_every_scene(int frames) {
    Rig rig;
    // Drawn first, so that the lower figure already includes one full-screen layer. The kernel's
    // peak never falls, so that figure has to be read before the scenes are visited.
    rig.time_layer();
    const double before = peak_mebibytes();
    rig.own_everything();
    for (const std::string& scene : scene_names()) {
        rig.change_scene(scene);
        rig.play_frames(frames);
    }
    std::cout << before << ' ' << peak_mebibytes() << '\n' << std::flush;
}

struct Answer {
    std::string line;
    /// From the start of the process to its line.
    double milliseconds = 0;
};

/// Runs a program, with no display, that writes one line.
Answer ask(std::vector<const char*> command) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    command.push_back(nullptr);
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) {
        fail("cannot open a pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);

    // Started before the spawn, so that creating and loading the process counts too.
    const Stopwatch watch;
    pid_t child = 0;
    int status = posix_spawn(&child, command[0], &actions, nullptr,
                             const_cast<char**>(command.data()), environ);
    // If this copy of the writing end stayed open, the loop below would wait for ever on a child
    // that died without ending its line.
    close(ends[1]);
    Answer answer;
    for (char letter = 0; read(ends[0], &letter, 1) == 1 && letter != '\n';) {
        answer.line += letter;
    }
    // Taken at the line's end, so the child's shutdown is not counted.
    answer.milliseconds = watch.elapsed().wall;

    // `status` holds the spawn's error number, or zero. Only a child that did start is waited for,
    // and its exit status then replaces the zero, so the check below covers both kinds of failure.
    if (status == 0) {
        waitpid(child, &status, 0);
    }
    close(ends[0]);
    posix_spawn_file_actions_destroy(&actions);
    if (status != 0 || answer.line.empty()) {
        fail("{} has failed", command[0]);
    }
    return answer;
}

void launch(benchmark::State& state, bool first_run) {
    const auto bare_window =
        std::filesystem::canonical(this_program).replace_filename("bare_window");
    const playtest::ScratchFolder kept_save;
    // An untimed launch fills the kept save, so that no launch timed with it is its first.
    ask({this_program, launch_errand, kept_save.path().c_str()});
    std::vector<double> bare;
    std::vector<double> title;
    while (state.KeepRunning()) {
        const playtest::ScratchFolder new_save;
        const std::filesystem::path& save = (first_run ? new_save : kept_save).path();
        // The two programs take turns, so that a slow spell of the machine bears on both sides of
        // the ratio.
        bare.push_back(ask({bare_window.c_str()}).milliseconds);
        title.push_back(ask({this_program, launch_errand, save.c_str()}).milliseconds);
        set_milliseconds(state, title.back());
    }
    state.counters = {{"title_ms", median(title)},
                      {"bare_ms", median(bare)},
                      {"ratio", median(title) / median(bare)}};
}

/// An iteration stands for one frame in each scene.
void peak_memory(benchmark::State& state) {
    // The whole batch is claimed at once, so the body runs a single time: 120 iterations become
    // one child that plays 120 frames in each scene, and the library divides its time by 120.
    while (state.KeepRunningBatch(state.max_iterations)) {
        const std::string frames = std::to_string(state.max_iterations);
        const Answer answer = ask({this_program, visit_errand, frames.c_str()});
        std::size_t gap = 0;
        // `gap` receives the count of characters read: for "41.5 230.25" it is 4, and the second
        // `stod` skips the space that the rest begins with.
        state.counters["one_layer_MiB"] = std::stod(answer.line, &gap);
        state.counters["peak_MiB"] = std::stod(answer.line.substr(gap));
        set_milliseconds(state, answer.milliseconds);
    }
}

}  // namespace

void add_process_benchmarks(Suite& suite) {
    constexpr int launches = 15;
    constexpr int frames_in_each_scene = 120;
    suite.add("launch/new_save", launches, [](benchmark::State& state) { launch(state, true); });
    suite.add("launch/old_save", launches, [](benchmark::State& state) { launch(state, false); });
    suite.add("memory", frames_in_each_scene, peak_memory);
}

bool run_errand(int count, char** arguments) {
    // The count includes the program's name, so an errand comes with exactly one argument of its
    // own: a save folder or a number of frames.
    const std::string_view errand = count == 3 ? arguments[1] : "";
    if (errand == launch_errand) {
        launch_to_title(arguments[2]);
    } else if (errand == visit_errand) {
        visit_every_scene(std::stoi(arguments[2]));
    }
    return errand == launch_errand || errand == visit_errand;
}

}  // namespace bench
