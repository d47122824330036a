#pragma once

#include "core/vocabulary.h"

namespace core {

/// Moves `target` to the local position that `marker` has now, easing out.
void slide_to_marker(Object& target, const Object& marker, float seconds);

/// A scene's movements: the plain slide, the monster's shake and the boss's banner.
class Tween : public Behaviour {
public:
    static void describe(Description<Tween> type);

    /// Carries the monster controller, whose declared field `monsterstats` the shake reads.
    Ref<Object> Enemy;
    // The two halves of the boss's banner, where they rest and where they meet.
    Ref<Object> BossAppearance_Left;
    Ref<Object> BossAppearance_Left_Base;
    Ref<Object> BossAppearance_Aim_Left;
    Ref<Object> BossAppearance_Right;
    Ref<Object> BossAppearance_Right_Base;
    Ref<Object> BossAppearance_Aim_Right;
    float StopTime_InMid = 0;

    void OneMoveTween(Ref<Object> Target, Ref<Object> Aim, float OneMoveTweenTime);
    /// Twice between the aims and then to `Basic`, `TweenTime` a leg. A dead monster stays still.
    void MonstershakeTween(Ref<Object> Target, Ref<Object> Basic, Ref<Object> Aim_1,
                           Ref<Object> Aim_2, float TweenTime, float TweenDelay = 0);
    Routine BossTextTween();
};

}  // namespace core
