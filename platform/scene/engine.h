#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/random.h"

namespace platform {

class Clock;
class Component;
class Engine;
struct EngineOptions;
class Localisation;
class Object;
class Registry;
class Resources;
class SaveStore;
class Scenes;
class Scheduler;
struct Services;
class Settings;
class World;

/// Something that exists once per engine: the pointer, the tweens, a cache, a flag that outlives
/// scenes. `Engine::system` makes it on first use, so what a game never uses costs nothing.
class System {
public:
    virtual ~System() = default;
    /// First in a frame.
    virtual void deliver_input() {}
    /// After the routines.
    virtual void advance() {}
    /// The old scene is gone and the new one's components are not yet created.
    virtual void on_scene_change() {}
    virtual void release_unused_assets() {}
};

/// A scene being loaded in the background.
struct SceneLoad {
    /// From 0 to 1. It rests at 0.9 while the load is held back.
    float progress = 0;
    bool done = false;
    /// While set, the loaded scene does not replace the active one.
    bool held_back = false;
};

/// One running game: its scenes, its frame loop and every service.
class Engine {
public:
    /// `registry` must outlive the engine. No scene is loaded yet.
    Engine(const Registry& registry, const EngineOptions& options);
    ~Engine();

    /// Runs one frame that lasts `seconds`: everything but the drawing.
    void run_frame(float seconds);

    float frame_time() const { return frame_time_; }
    /// Seconds of play since the engine was made.
    double time() const { return time_; }
    std::uint64_t frame_count() const { return frame_count_; }

    // Scenes. A load happens at the end of the frame, and a later request replaces an earlier one.

    void load_scene(std::string_view name);
    void load_scene(int build_index);
    std::shared_ptr<SceneLoad> load_scene_in_background(std::string_view name);
    const std::string& scene_name() const;
    /// The active scene's place in the list of scenes; -1 when it is not listed.
    int scene_index() const;
    /// False from a load to the next frame. Such a scene has not filled its widgets: don't draw it.
    bool scene_has_started() const;
    void release_unused_assets();

    // Objects. Finding sees shown objects only, and gives the oldest or null.

    Object* find(std::string_view name) const;
    Object* find_tagged(std::string_view tag) const;
    /// The scene's and the persistent root objects, in hierarchy order.
    const std::vector<Object*>& roots() const;
    /// A new, empty root object.
    Object& create(std::string name);
    /// The template of `data/templates/PATH.xml`. It is in no scene; copy it to use it.
    Object& load_template(std::string_view path);

    const Resources& resources() const;
    Settings& settings() const;
    Localisation& localisation() const;
    SaveStore& save() const;
    Services& services() const;
    Clock& clock() const;
    /// For the rules.
    Random& random() { return random_; }
    /// For what only changes the look, so that it cannot change the course of a game.
    Random& looks_random() { return looks_random_; }
    /// The device's language by its English name, as `device_language` gives it.
    const std::string& system_language() const;
    /// Whether the developer's buttons are offered.
    bool is_developer() const;

    /// The engine's one `T`, a `System` that is constructed from the engine or from nothing.
    template <class T>
    T& system() {
        if (System* existing = find_system(&system_tag<T>)) {
            return static_cast<T&>(*existing);
        }
        if constexpr (std::is_constructible_v<T, Engine&>) {
            return static_cast<T&>(adopt_system(&system_tag<T>, new T(*this)));
        } else {
            return static_cast<T&>(adopt_system(&system_tag<T>, new T()));
        }
    }

    void quit() { quitting_ = true; }
    bool is_quitting() const { return quitting_; }

    /// The failure boundary: runs `action` and logs what it throws. `component` may be null.
    template <class Action>
    void guard(const Component* component, std::string_view operation, Action&& action) {
        try {
            action();
        } catch (const std::exception& failure) {
            report(component, operation, failure.what());
        }
    }
    void report(const Component* component, std::string_view operation, std::string_view cause);
    /// The failures logged since the last time of asking.
    std::vector<std::string> take_failures();
    /// A line in the log that is no failure.
    void log(std::string_view message) const;

    const Registry& registry() const { return registry_; }
    World& world() const { return *world_; }
    Scheduler& scheduler() const { return *scheduler_; }

private:
    struct Holdings;

    template <class T>
    static constexpr char system_tag = 0;
    System* find_system(const void* tag) const;
    System& adopt_system(const void* tag, System* system);
    void tell_systems(std::string_view operation, void (System::*call)());

    const Registry& registry_;
    std::unique_ptr<Holdings> holdings_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<World> world_;
    std::unique_ptr<Scenes> scenes_;
    Random random_;
    Random looks_random_;
    float frame_time_ = 0;
    double time_ = 0;
    std::uint64_t frame_count_ = 0;
    bool quitting_ = false;

    friend class Scenes;
};

}  // namespace platform
