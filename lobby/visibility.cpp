/*
 * Late in each frame a pass from front to back gives alpha 1 down to the first shown window and 0
 * to those behind it.
 */
#include "lobby/visibility.h"

#include "platform/render/panel.h"
#include "platform/scene/describe.h"

namespace lobby {

void DeveloperOnly::describe(Description<DeveloperOnly>) {}

void WindowStack::describe(Description<WindowStack> type) {
    DECLARE(type, windows);
}

void WindowStack::on_late_frame() {
    bool covered = false;
    for (const auto& window : windows) {
        window->alpha = covered ? 0.0f : 1.0f;
        covered = covered || window->is_shown();
    }
}

}  // namespace lobby
