#include "platform/components.h"

#include "platform/render/components.h"

namespace platform {

void register_components(Registry& registry) {
    register_render_components(registry);
}

}  // namespace platform
