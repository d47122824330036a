#include "platform/components.h"

#include "platform/audio/audio_source.h"
#include "platform/render/components.h"
#include "platform/scene/registry.h"

namespace platform {

void register_components(Registry& registry) {
    register_render_components(registry);
    registry.add<AudioSource>();
}

}  // namespace platform
