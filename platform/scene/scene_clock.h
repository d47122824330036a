#pragma once

#include "platform/scene/engine.h"

namespace platform {

/// How long the active scene has been running. Reach it with `engine().system<SceneClock>()`.
class SceneClock : public System {
public:
    explicit SceneClock(Engine& engine) : engine_(engine) {}

    float seconds() const { return static_cast<float>(engine_.time() - loaded_at_); }

    void on_scene_change() override { loaded_at_ = engine_.time(); }

private:
    Engine& engine_;
    double loaded_at_ = 0;
};

}  // namespace platform
