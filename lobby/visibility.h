#pragma once

// Small components that decide what a scene shows.

#include <vector>

#include "lobby/vocabulary.h"

namespace platform {
class Panel;
}

namespace lobby {

/// Hides its object unless the game was started with `--developer`.
class DeveloperOnly : public Behaviour {
public:
    static void describe(Description<DeveloperOnly> type);

private:
    void on_start() override { set_shown(engine().is_developer()); }
};

/// Of several windows that are open at once only the front one is seen, so they come in turn.
class WindowStack : public Behaviour {
public:
    static void describe(Description<WindowStack> type);

    /// From front to back.
    std::vector<Ref<platform::Panel>> windows;

private:
    void on_late_frame() override;
};

}  // namespace lobby
