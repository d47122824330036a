#include "samples/first_person/ladder.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/input/input.h"
#include "platform/physics/character_capsule.h"
#include "platform/scene/describe.h"
#include "samples/first_person/playercontroller.h"

namespace samples {

using namespace platform;

namespace {

/// The cosine of the widest angle at which walking into the foot of the ladder mounts it.
constexpr float mounting_aim = 0.7f;
constexpr float foot_height = 1;

}  // namespace

void Ladder::describe(Description<Ladder> type) {
    DECLARE(type, OnTriggerStay, OnTriggerExit);
}

void Ladder::OnTriggerStay(Ref<Solid> visitor) {
    auto* player = visitor->object().find<playercontroller>();
    if (player == nullptr) {
        return;
    }
    const float height = object().to_local(player->object().world_position()).y;
    player->climbladder = true;
    player->ladderposition = object().to_world({0, height, 0});
    player->ladderforward = object().world_rotation() * ahead;
    player->climbdirection = object().world_rotation() * upward;

    // Nobody climbs with their feet on the ground, so the first rung is given.
    if (height < foot_height && player->canclimb &&
        player->object().get<CharacterCapsule>().is_grounded() &&
        input().raw_axis("Vertical") > 0 &&
        glm::dot(player->forward, player->ladderforward) > mounting_aim) {
        player->moveDirection.y = player->climbspeed;
    }
}

void Ladder::OnTriggerExit(Ref<Solid> visitor) {
    if (auto* player = visitor->object().find<playercontroller>()) {
        player->climbladder = false;
    }
}

}  // namespace samples
