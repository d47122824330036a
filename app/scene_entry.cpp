#include "app/scene_entry.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "app/game.h"
#include "core/scenes.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_device.h"
#include "platform/failure.h"
#include "platform/host/host.h"
#include "platform/scene/engine.h"

namespace app {

using platform::Engine;
using platform::fail;

namespace {

using core::scenes::boot_index;
using core::scenes::title_index;
constexpr float longest_boot_seconds = 10;

/// The scenes listed from the lobby up to the slot machine's menu.
bool needs_services(std::string_view name) {
    const auto scenes = engine_options().scenes;
    const auto first = scenes.begin() + title_index + 1;
    const auto end = std::ranges::find(scenes, "Menu");
    return std::any_of(first, end, [&](const std::string& scene) {
        return platform::lower_case(scene) == platform::lower_case(name);
    });
}

void load_and_start(Engine& engine, std::string_view name, float frame_time) {
    // A scene that is yet to start might ask for another in place of this one, and a scene that
    // is left might ask for another in its last frame. Either way, the request is made again.
    constexpr int most_tries = 3;
    for (int tries = 1;; ++tries) {
        if (!engine.scene_has_started()) {
            engine.run_frame(frame_time);
        }
        engine.load_scene(name);
        engine.run_frame(frame_time);
        const bool is_loading = !engine.scene_has_started();
        if (is_loading && platform::lower_case(engine.scene_name()) == platform::lower_case(name)) {
            break;
        }
        // A scene that would not load has left the old one running: trying again is no use.
        if (!is_loading || tries == most_tries) {
            fail("the scene \"{}\" did not load: \"{}\" {}", name, engine.scene_name(),
                 is_loading ? "is loading" : "runs");
        }
    }
    engine.run_frame(frame_time);
}

void start_services(Engine& engine, float frame_time) {
    const auto scenes = engine_options().scenes;
    if (engine.scene_index() != boot_index) {
        load_and_start(engine, scenes[boot_index], frame_time);
    }
    const double deadline = engine.time() + longest_boot_seconds;
    while (engine.scene_index() != title_index || !engine.scene_has_started()) {
        if (engine.time() > deadline) {
            fail("the scene \"{}\" was not reached", scenes[title_index]);
        }
        engine.run_frame(frame_time);
    }
}

}  // namespace

void enter_scene(Engine& engine, std::string_view name, float frame_time) {
    if (needs_services(name) && engine.find("Parser") == nullptr) {
        start_services(engine, frame_time);
    }
    load_and_start(engine, name, frame_time);
}

void play_boot_while(Engine& engine, const std::function<bool()>& waiting) {
    // Should the title never load, the window's opening is not waited for for ever.
    const double deadline = engine.time() + longest_boot_seconds;
    auto last = std::chrono::steady_clock::now();
    while (engine.scene_index() == boot_index && engine.scene_has_started() &&
           engine.time() < deadline && waiting()) {
        engine.run_frame(platform::Host::frame_seconds(last));
    }
}

std::unique_ptr<Engine> start_beside_window(const platform::EngineOptions& options,
                                            std::string_view scene,
                                            const std::function<void(Engine&)>& ready,
                                            const std::function<void()>& open_window) {
    using platform::Host;
    std::atomic<bool> window_open = false;
    // Looking for the loudspeakers can take a while. It goes on beside the engine's making and the
    // boot scene, until a sound is first played.
    auto sound = Host::alongside(&Host::find_sound);
    auto starting = Host::alongside([&] {
        auto engine = std::make_unique<Engine>(registry(), options);
        ready(*engine);
        engine->system<platform::Audio>().expect_device(std::move(sound));
        enter_scene(*engine, scene, 1.0f / Host::frames_per_second);
        play_boot_while(*engine, [&] { return !window_open; });
        return engine;
    });
    try {
        open_window();
    } catch (...) {
        window_open = true;
        throw;
    }
    window_open = true;
    return starting.get();
}

}  // namespace app
