// From asking for a scene to the end of its first drawn frame, on a first visit. A scene that fades
// in loads its pictures a frame later, so the slowest of the frames that follow is told as well.

#include <algorithm>

#include "bench/rig.h"
#include "bench/suite.h"
#include "core/scenes.h"

namespace bench {

namespace {

constexpr int visits = 3;
constexpr int frames_that_follow = 4;

void first_visit(benchmark::State& state, const std::string& scene) {
    std::vector<double> wall;
    std::vector<double> cpu;
    std::vector<double> next;
    std::vector<double> layers;
    while (state.KeepRunning()) {
        Rig rig;
        rig.own_everything();
        rig.play_frame();
        if (scene != core::scenes::lobby) {
            rig.change_scene(core::scenes::lobby);
        }
        rig.play_frames(2);
        const Stopwatch watch;
        rig.change_scene(scene);
        const Cost cost = watch.elapsed();
        wall.push_back(cost.wall);
        cpu.push_back(cost.cpu);
        set_milliseconds(state, cost.wall);

        double& slowest = next.emplace_back();
        for (int frame = 0; frame < frames_that_follow && rig.scene() == scene; ++frame) {
            const FrameCost later = rig.play_frame();
            slowest = std::max(slowest, later.logic.wall + later.drawing.wall);
        }
        rig.time_layer();  // loads its picture
        layers.push_back(rig.time_layer());
    }
    state.counters = {{"wall_ms", median(wall)},
                      {"cpu_ms", median(cpu)},
                      {"next_ms", median(next)},
                      {"layer_ms", median(layers)}};
}

}  // namespace

void add_scene_change_benchmarks(Suite& suite) {
    for (const std::string& scene : scene_names()) {
        suite.add("change/" + scene, visits,
                  [scene](benchmark::State& state) { first_visit(state, scene); });
    }
}

}  // namespace bench
