#pragma once

#include "samples/first_person/kit.h"

namespace samples {

class weaponselector;

/// The hand that throws a grenade. Its clip "throwAnim" calls `LetGo` at the right moment.
class GrenadeThrower : public KitBehaviour {
public:
    static void describe(Description<GrenadeThrower> type);

    Ref<weaponselector> inventory;
    Ref<Object> projectile;
    /// Along the thrower's own axes.
    Vec3 throwforce{0, 60, 200};
    platform::Sound throwSound;

    void throwstuff();
    void LetGo();
};

/// Something thrown that leaves an explosion in its place when its fuse has burnt down or, if it is
/// fragile, at the first touch.
class Explosive : public KitBehaviour {
public:
    static void describe(Description<Explosive> type);

    Ref<Object> explosion;
    /// In seconds.
    float fuse = 2;
    bool fragile = false;

    void OnContact();

private:
    void on_frame() override;
};

}  // namespace samples
