/*
 * Hands this folder's behaviour classes to the registry as template arguments, so each one's
 * header has to be included here. `CenterMessage` is a base for screens and is not in the list.
 */
#include "core/behaviours.h"

#include "core/button_scale.h"
#include "core/center_message.h"
#include "core/curved_flight.h"
#include "core/first_scene.h"
#include "core/global_function.h"
#include "core/global_manager.h"
#include "core/parser.h"
#include "core/status_manager.h"
#include "core/tween.h"
#include "core/user_data.h"
#include "core/vfx.h"
#include "platform/scene/registry.h"

namespace core {

void register_behaviours(platform::Registry& registry) {
    registry.add<CurvedFlight, FirstScene, GlobalManager, GlobalFunctionZorv, UserData>();
    registry.add<Parser, StatusManager, VFX>();
    registry.add<Tween, Button_Scale, TextPlate>();
}

}  // namespace core
