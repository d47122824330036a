#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace platform {
class Engine;
struct EngineOptions;
}  // namespace platform

namespace app {

/// Loads a scene and runs frames of `frame_time` until it has started. A scene that needs the
/// persistent services is reached through the boot and title scenes while they do not exist yet.
/// A scene that is unknown or does not load is a failure.
void enter_scene(platform::Engine& engine, std::string_view name, float frame_time);

/// Plays the frames of the boot scene, as the clock gives them, while `waiting` holds: the boot
/// scene shows only how far the title has loaded, so its frames need no window. It stops once the
/// title has loaded, or after as long as the boot may take. Any other scene is left alone.
void play_boot_while(platform::Engine& engine, const std::function<bool()>& waiting);

/// Starts the game as its own program does. A second thread makes the engine, hands it to `ready`,
/// opens the sound, enters `scene` and plays the boot scene, while this one calls `open_window`:
/// the engine needs no window, and a window takes a while to open. Gives the engine back once both
/// are done.
std::unique_ptr<platform::Engine> start_beside_window(
    const platform::EngineOptions& options, std::string_view scene,
    const std::function<void(platform::Engine&)>& ready, const std::function<void()>& open_window);

}  // namespace app
