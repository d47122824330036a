#pragma once

#include <string_view>

namespace platform {
class Engine;
}

namespace app {

/// Loads a scene and runs frames of `frame_time` until it has started. A scene that needs the
/// persistent services is reached through the boot and title scenes while they do not exist yet.
/// A scene that is unknown or does not load is a failure.
void enter_scene(platform::Engine& engine, std::string_view name, float frame_time);

}  // namespace app
