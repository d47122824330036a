#include "rewards_shops/behaviours.h"

#include "platform/scene/registry.h"
#include "rewards_shops/reward_fx.h"
#include "rewards_shops/reward_text.h"

namespace rewards_shops {

void register_behaviours(platform::Registry& registry) {
    registry.add<Reward_FX, Reward_Text>();
}

}  // namespace rewards_shops
