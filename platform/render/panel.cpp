#include "platform/render/panel.h"

#include "platform/scene/describe.h"

namespace platform {

void Panel::describe(Description<Panel> type) {
    DECLARE(type, depth, alpha, clip, clip_centre, clip_offset, extent);
}

}  // namespace platform
