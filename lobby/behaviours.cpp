#include "lobby/behaviours.h"

#include "lobby/bars.h"
#include "lobby/title.h"
#include "lobby/ui_map_scean.h"
#include "platform/scene/registry.h"

namespace lobby {

void register_behaviours(platform::Registry& registry) {
    registry.add<Title>();
    registry.add<BottomManu>();
    registry.add<TopManu>();
    registry.add<UI_MapScean>();
}

}  // namespace lobby
