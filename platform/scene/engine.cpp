/*
 * Drives one running game by handing each part of a frame to the world, the scenes, the scheduler
 * and the systems in a fixed order. Work that may throw runs inside `guard`, which turns an
 * exception into a call of `report`, so one failure costs one step and not the frame. Systems live
 * in a list that grows on first use, and its order decides who is told first and who is destroyed
 * last. Saves are committed at the end of a frame and once more on destruction.
 */
#include "platform/scene/engine.h"

#include "platform/log.h"
#include "platform/resources/localisation.h"
#include "platform/resources/settings.h"
#include "platform/routines/scheduler.h"
#include "platform/scene/engine_options.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_clock.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/services/clock.h"
#include "platform/services/screens/service_screens.h"
#include "platform/services/services.h"
#include "platform/storage/save_store.h"

namespace platform {

namespace {

// Bounds the memory that a failure repeated in each frame can take. Later failures are still
// logged, but not kept until `take_failures` empties the list.
constexpr std::size_t most_failures_kept = 1000;

// An empty folder must stay empty, since appending the name would give "save.db" in the working
// directory instead of a save in memory.
std::filesystem::path save_file(const std::filesystem::path& folder) {
    return folder.empty() ? folder : folder / "save.db";
}

// Two guards, so that a failed commit of the save does not keep the services from committing
// theirs.
void commit_saves(Engine& engine) {
    engine.guard(nullptr, "saving", [&] { engine.save().commit(); });
    engine.guard(nullptr, "saving the services", [&] { engine.services().commit(); });
}

}  // namespace

/// What the engine owns and its header need not show.
struct Engine::Holdings {
    explicit Holdings(const EngineOptions& given)
        : options(given),
          resources(options.folders),
          settings(resources),
          localisation(resources),
          clock(options.clock ? Clock{*options.clock} : Clock{}),
          save(save_file(options.save_folder)),
          services(options.save_folder, settings, clock) {}

    // Members are built in this order, whatever the initialiser list says: `settings` and
    // `localisation` need `resources`, and `services` needs `settings` and `clock`. Keep each one
    // below what it is built from.
    EngineOptions options;
    Resources resources;
    Settings settings;
    Localisation localisation;
    Clock clock;
    SaveStore save;
    Services services;
    // Each system with the address that stands for its type, in the order in which they joined.
    std::vector<std::pair<const void*, std::unique_ptr<System>>> systems;
    std::vector<std::string> failures;
};

Engine::Engine(const Registry& registry, const EngineOptions& options)
    : registry_(registry),
      holdings_(std::make_unique<Holdings>(options)),
      scheduler_(std::make_unique<Scheduler>(*this)),
      world_(std::make_unique<World>(*this)),
      scenes_(std::make_unique<Scenes>(*this, options.scenes)),
      random_(options.seed),
      looks_random_(~options.seed) {
    // Made here rather than on first use, so they stand ahead of the systems that components bring
    // in later: told earlier, destroyed after them.
    system<SceneClock>();
    system<ServiceScreens>();
}

Engine::~Engine() {
    // Components go first, while the systems they use still stand; systems go last made first.
    world_->destroy_everything();
    // What they wrote as they went is kept.
    commit_saves(*this);
    // Each system leaves the list before its destructor runs at the end of the round, so a lookup
    // made from that destructor cannot find the half-destroyed system. Clearing the vector at once
    // would not promise last to first.
    while (!holdings_->systems.empty()) {
        const auto last = std::move(holdings_->systems.back().second);
        holdings_->systems.pop_back();
    }
}

void Engine::run_frame(float seconds) {
    // The times are set before any call goes out, so everything that runs in this frame reads the
    // same values.
    frame_time_ = seconds;
    time_ += seconds;
    ++frame_count_;
    clock().advance(seconds);

    // A scene that has not started has not filled its widgets, so input waits for the next frame.
    if (scene_has_started()) {
        tell_systems("delivering input", &System::deliver_input);
    }
    guard(nullptr, "delivering the services' answers", [&] { services().deliver(); });

    FrameCalls& calls = world_->calls();
    calls.start_new();
    // Must follow `start_new`: from here on the scene counts as started, and input reaches it from
    // the next frame.
    scenes_->note_started();
    calls.run_frame();
    scheduler_->resume_due();
    tell_systems("advancing", &System::advance);
    calls.run_animation();

    // Destruction and loading wait until the frame's calls are over, so neither pulls objects away
    // from under them. The commit comes last and so includes what these two steps write.
    world_->destroy_due();
    guard(nullptr, "loading a scene", [&] { scenes_->advance_load(); });
    commit_saves(*this);
}

void Engine::load_scene(std::string_view name) {
    scenes_->request(name, Scenes::Pace::AtOnce);
}

void Engine::load_scene(int build_index) {
    load_scene(scenes_->name_at(build_index));
}

std::shared_ptr<SceneLoad> Engine::load_scene_in_background(std::string_view name) {
    return scenes_->request(name, Scenes::Pace::Background);
}

const std::string& Engine::scene_name() const {
    return scenes_->active_name();
}

int Engine::scene_index() const {
    return scenes_->active_index();
}

bool Engine::scene_has_started() const {
    return scenes_->has_started();
}

void Engine::release_unused_assets() {
    tell_systems("releasing assets", &System::release_unused_assets);
}

Object* Engine::find(std::string_view name) const {
    return world_->names().oldest_shown(name);
}

Object* Engine::find_tagged(std::string_view tag) const {
    return world_->tags().oldest_shown(tag);
}

const std::vector<Object*>& Engine::roots() const {
    return world_->roots();
}

Object& Engine::create(std::string name) {
    Object& object = world_->make_object(std::move(name));
    object.set_parent(nullptr);
    return object;
}

Object& Engine::load_template(std::string_view path) {
    return scenes_->load_template(path);
}

const Resources& Engine::resources() const {
    return holdings_->resources;
}

Settings& Engine::settings() const {
    return holdings_->settings;
}

Localisation& Engine::localisation() const {
    return holdings_->localisation;
}

SaveStore& Engine::save() const {
    return holdings_->save;
}

Services& Engine::services() const {
    return holdings_->services;
}

Clock& Engine::clock() const {
    return holdings_->clock;
}

const std::string& Engine::system_language() const {
    return holdings_->options.system_language;
}

bool Engine::is_developer() const {
    return holdings_->options.developer;
}

// Compares addresses, not contents: `system<T>` passes the address of its own `system_tag<T>`, and
// null tells it to make the system.
System* Engine::find_system(const void* tag) const {
    for (const auto& [its_tag, system] : holdings_->systems) {
        if (its_tag == tag) {
            return system.get();
        }
    }
    return nullptr;
}

// Takes ownership of `system`. It joins the list only once constructed, so a system that its
// constructor asks for stands before it.
System& Engine::adopt_system(const void* tag, System* system) {
    return *holdings_->systems.emplace_back(tag, system).second;
}

// The size is read anew each round, so a system added on the way is told in the same pass. Each
// call has its own guard, and one that throws does not silence the rest.
void Engine::tell_systems(std::string_view operation, void (System::*call)()) {
    // By index, since one system may bring another into being.
    for (std::size_t index = 0; index < holdings_->systems.size(); ++index) {
        guard(nullptr, operation, [&] { (*holdings_->systems[index].second.*call)(); });
    }
}

void Engine::report(const Component* component, std::string_view operation,
                    std::string_view cause) {
    // A failure reads "saving: CAUSE"; with a component, its type and path go in front, as in
    // `TYPE on "PATH", on_start: CAUSE`.
    std::string line = fmt::format("{}: {}", operation, cause);
    if (component != nullptr) {
        line = fmt::format("{} on \"{}\", {}", component->type().name(), component->object().path(),
                           line);
    }
    log("failure: " + line);
    if (holdings_->failures.size() < most_failures_kept) {
        holdings_->failures.push_back(std::move(line));
    }
}

std::vector<std::string> Engine::take_failures() {
    // Leaves an empty list behind, so the count towards the limit starts again.
    return std::exchange(holdings_->failures, {});
}

void Engine::log(std::string_view message) const {
    if (holdings_->options.print_log) {
        log_line("[{:.2f} {}] {}", time_, scene_name(), message);
    }
}

}  // namespace platform
