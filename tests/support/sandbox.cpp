/*
 * Writes the scene and the test's files to a scratch folder, registers the game's classes and then
 * the test's, and runs an engine on them directly. The folder and the registry are declared before
 * the engine, so they outlive it.
 */
#include "support/sandbox.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/game.h"
#include "platform/failure.h"

namespace test {

Sandbox::Sandbox(std::string_view objects, const Files& files,
                 void (*add_classes)(platform::Registry&)) {
    folder_.write("data/scenes/Sandbox.xml", fmt::format("<Scene>{}</Scene>", objects));
    for (const auto& [path, content] : files) {
        folder_.write("data/" + path, content);
    }
    app::register_everything(registry_);
    if (add_classes != nullptr) {
        add_classes(registry_);
    }
    platform::EngineOptions options = app::engine_options();
    options.folders.insert(options.folders.begin(), folder_.path() / "data");
    // A fixed start time, so that results do not depend on the day of the run.
    options.clock = platform::DateTime{2027, 1, 4, 12};
    options.print_log = false;
    engine_ = std::make_unique<platform::Engine>(registry_, options);
    engine_->load_scene("Sandbox");
    engine_->run_frame(0);
    // Zero seconds still means one frame of 1/60 s.
    wait();
}

Sandbox::~Sandbox() {
    for (const std::string& failure : engine_->take_failures()) {
        ADD_FAILURE() << failure;
    }
}

void Sandbox::wait(float seconds, int frames_per_second) {
    const auto rate = static_cast<float>(frames_per_second);
    // Rounds to whole frames: 0.5 s at 60 gives 30, while 0.001 s rounds to 0 and is raised to 1.
    for (long frame = std::max(1L, std::lround(seconds * rate)); frame > 0; --frame) {
        engine_->run_frame(1 / rate);
    }
}

platform::Object& Sandbox::object(std::string_view name) {
    for (platform::Object* root : engine_->roots()) {
        if (platform::Object* found = root->name() == name ? root : root->find_below(name)) {
            return *found;
        }
    }
    platform::fail("the scene has no \"{}\"", name);
}

}  // namespace test
