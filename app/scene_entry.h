#pragma once

#include <functional>
#include <string_view>

namespace platform {
class Engine;
}

namespace app {

/// Loads a scene and runs frames of `frame_time` until it has started. A scene that needs the
/// persistent services is reached through the boot and title scenes while they do not exist yet.
/// A scene that is unknown or does not load is a failure.
void enter_scene(platform::Engine& engine, std::string_view name, float frame_time);

/// Plays the frames of the boot scene, as the clock gives them, while `waiting` holds: the boot
/// scene shows only how far the title has loaded, so its frames need no window. It stops once the
/// title has loaded, or after as long as the boot may take. Any other scene is left alone.
void play_boot_while(platform::Engine& engine, const std::function<bool()>& waiting);

}  // namespace app
