/*
 * Watches each frame for the player reference to become empty, then shows the window, frees the
 * cursor and lets Return reload the current scene.
 */
#include "samples/first_person/try_again_notice.h"

#include "platform/input/input.h"
#include "platform/scene/describe.h"

namespace samples {

using namespace platform;

void TryAgainNotice::describe(Description<TryAgainNotice> type) {
    DECLARE(type, player, window, TryAgain);
}

void TryAgainNotice::on_frame() {
    if (player) {
        return;
    }
    // While the window stays shown, the cursor is not set again each frame.
    if (!window->is_shown()) {
        window->show();
        input().set_cursor_lock(CursorLock::Free);
        input().set_cursor_visible(true);
    }
    if (input().key_pressed("Return")) {
        TryAgain();
    }
}

void TryAgainNotice::TryAgain() {
    engine().load_scene(engine().scene_name());
}

}  // namespace samples
