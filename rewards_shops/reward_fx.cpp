#include "rewards_shops/reward_fx.h"

#include "platform/render/camera.h"
#include "platform/scene/describe.h"

namespace rewards_shops {

void Reward_FX::describe(Description<Reward_FX> type) {
    DECLARE(type, WeaponLevelUP, WeaponGet, Reward_FX_Camera, Camera_Parent, Cash_Before,
            Cash_After, CharacterLevelUP, PetEvolution);
}

void Reward_FX::on_start() {
    object().keep_across_scenes();
}

}  // namespace rewards_shops
