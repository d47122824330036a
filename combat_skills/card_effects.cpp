/*
 * Lets a card's effect fly at its aim and sound its blow, both started by the object being
 * enabled, so an effect that is shown again plays again.
 */
#include "combat_skills/card_effects.h"

#include <glm/trigonometric.hpp>

#include "platform/animation/tweens.h"
#include "platform/scene/describe.h"

namespace combat_skills {

void BulletFlight::describe(Description<BulletFlight> type) {
    DECLARE(type, aim, time);
}

void BulletFlight::on_enable() {
    const Vec3 way = aim->position() - object().position();
    // The angle is measured from the object's top: a way straight up gives 0 degrees, and a way to
    // the right, (1, 0), gives -90.
    object().set_rotation(platform::euler({0, 0, glm::degrees(std::atan2(-way.x, way.y))}));
    platform::tween::move(object(), aim->position(), time).ease(platform::Ease::Linear).play();
}

void EffectSound::describe(Description<EffectSound> type) {
    DECLARE(type, sound, delay);
}

Routine EffectSound::play() {
    co_await seconds(delay);
    play_sound(engine(), sound);
}

}  // namespace combat_skills
