/*
 * Hands web addresses to the system through SDL, and notes the last accepted one even when no
 * browser is in use.
 */
#include "platform/services/links.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include "platform/log.h"

namespace platform {

void Links::open(std::string_view address) {
    if (!address.starts_with("http://") && !address.starts_with("https://")) {
        return;
    }
    // SDL needs a terminated string, which a view does not promise, so the copy is what gets
    // opened.
    last_opened_ = address;
    if (use_browser_ && SDL_OpenURL(last_opened_.c_str()) != 0) {
        log_line("{} could not be opened: {}", address, SDL_GetError());
    }
}

}  // namespace platform
