#pragma once

#include "platform/physics/layer_mask.h"
#include "platform/scene/component.h"

namespace platform {

/// A shape that rays hit and bodies bump into. It goes where its object goes.
///
/// A trigger stops nothing. In every frame its object gets the message `OnTriggerStay` for each
/// rigid body and character inside it, and then `OnTriggerExit` once; the argument is that solid.
class Solid : public Component {
public:
    enum class Shape { Box, Sphere, Capsule };

    static void describe(Description<Solid> type);

    // These, the object's scale and its layer are read when the solid becomes active.

    Shape shape = Shape::Box;
    /// A round shape is `size.x` across, and a capsule `size.y` tall.
    Vec3 size{1};
    Vec3 centre{0};
    bool trigger = false;
    /// Two solids meet only when each lists the other's layer.
    LayerMask meets;
    /// The navigation area of its top, from 0 to 15.
    int area = 0;

    /// Whether triggers notice it.
    virtual bool travels() const { return false; }

protected:
    void on_enable() override;
    void on_disable() override;

private:
    friend class Physics;
    /// How the physics holds it, while it does, so that it is not looked up by serial.
    mutable void* presence_ = nullptr;
};

}  // namespace platform
