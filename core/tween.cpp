/*
 * Moves scene objects with tweens: a slide to a marker, a shake of the monster and the entry and
 * exit of the boss's banner. A slide is started and left to run, so the banner routine does its
 * own waiting, while the shake chains its legs in one timeline.
 */
#include "core/tween.h"

#include "platform/animation/tweens.h"
#include "platform/scene/describe.h"

namespace core {
namespace {

/// The monster controller belongs to the battle, so its state is read by its declared name.
bool is_monster_alive(const Object& enemy) {
    for (const platform::Component* component : enemy.components()) {
        for (const platform::Field* field : component->type().fields()) {
            // The first field of this name on any component decides, and every state but "Normal"
            // counts as not alive.
            if (field->name() == "monsterstats") {
                return field->read(*component).text() == "Normal";
            }
        }
    }
    fail("\"{}\" carries no monster controller", enemy.path());
}

}  // namespace

void slide_to_marker(Object& target, const Object& marker, float seconds) {
    platform::tween::move(target, marker.position(), seconds).play();
}

void Tween::describe(Description<Tween> type) {
    DECLARE(type, Enemy, BossAppearance_Left, BossAppearance_Left_Base, BossAppearance_Aim_Left,
            BossAppearance_Right, BossAppearance_Right_Base, BossAppearance_Aim_Right,
            StopTime_InMid);
    DECLARE(type, BossTextTween);
}

void Tween::OneMoveTween(Ref<Object> Target, Ref<Object> Aim, float OneMoveTweenTime) {
    slide_to_marker(*Target, *Aim, OneMoveTweenTime);
}

void Tween::MonstershakeTween(Ref<Object> Target, Ref<Object> Basic, Ref<Object> Aim_1,
                              Ref<Object> Aim_2, float TweenTime, float /*TweenDelay*/) {
    // The places are copied before the shake starts, so its legs keep to them even if a marker
    // moves meanwhile.
    const Vec3 rest = Basic->position();
    const Vec3 first = Aim_1->position();
    const Vec3 second = Aim_2->position();
    if (!is_monster_alive(*Enemy)) {
        return;
    }
    platform::Timeline shake;
    for (const Vec3 place : {first, second, first, second, rest}) {
        shake.then(platform::tween::move(*Target, place, TweenTime));
    }
    shake.play();
}

Routine Tween::BossTextTween() {
    constexpr float slide_seconds = 0.5f;
    OneMoveTween(BossAppearance_Left, BossAppearance_Aim_Left, slide_seconds);
    OneMoveTween(BossAppearance_Right, BossAppearance_Aim_Right, slide_seconds);
    // The wait counts from the start of the inward slides: a StopTime_InMid of 2 leaves the halves
    // together for about 1.5 seconds.
    co_await seconds(StopTime_InMid);
    OneMoveTween(BossAppearance_Left, BossAppearance_Left_Base, slide_seconds);
    OneMoveTween(BossAppearance_Right, BossAppearance_Right_Base, slide_seconds);
}

}  // namespace core
