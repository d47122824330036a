/*
 * Hands the behaviour types to the registry as template arguments, one call for each group of
 * types. Nothing here finds types by itself, so a new behaviour has to be named in one of these
 * lists.
 */
#include "rewards_shops/behaviours.h"

#include "platform/scene/registry.h"
#include "rewards_shops/daily_shop.h"
#include "rewards_shops/field.h"
#include "rewards_shops/free_prism.h"
#include "rewards_shops/gamble.h"
#include "rewards_shops/gamble_purse.h"
#include "rewards_shops/reward_fx.h"
#include "rewards_shops/reward_text.h"
#include "rewards_shops/shop.h"
#include "rewards_shops/shop_buywindow.h"

namespace rewards_shops {

void register_behaviours(platform::Registry& registry) {
    registry.add<Reward_FX, Reward_Text>();
    registry.add<Shop, Shop_Unit, Shop_Buywindow, DailyShop>();
    registry.add<Field, Tapjoy_Field>();
    registry.add<Slot_machine, ReelPosition, Slot_UI, UI_Gamble>();
}

}  // namespace rewards_shops
