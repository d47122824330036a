#include "lobby/behaviours.h"

#include "lobby/title.h"
#include "platform/scene/registry.h"

namespace lobby {

void register_behaviours(platform::Registry& registry) {
    registry.add<Title>();
}

}  // namespace lobby
