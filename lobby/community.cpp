/*
 * Sends the four buttons of the social window to one page, the one that the settings hold under
 * `link.social_page`, whichever handler was bound.
 */
#include "lobby/community.h"

#include "platform/resources/settings.h"
#include "platform/scene/describe.h"
#include "platform/services/services.h"

namespace lobby {

void Community::describe(Description<Community> type) {
    DECLARE(type, Open_Google, Open_FaceBook, Open_Wiki, Open_Naver);
}

const std::string& Community::address() const {
    return engine().settings().get("link.social_page");
}

void Community::open_page() const {
    engine().services().links().open(address());
}

}  // namespace lobby
