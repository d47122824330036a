#pragma once

#include "platform/models/clip.h"
#include "platform/scene/ref.h"

namespace platform {

class Object;

/// An object that is animated about its rest pose. Whoever else moves, turns or scales it gives it
/// a new place to rest, so that code can position what is being animated.
class Joint {
public:
    Joint() = default;
    explicit Joint(Object& object);

    /// Null once the object is destroyed.
    Object* object() const { return object_.get(); }

    /// Poses the object so far from rest. An empty departure puts it back.
    void depart(const PartPose& departure);

private:
    Ref<Object> object_;
    PartPose rest_;
    /// As it was last left here.
    PartPose pose_;
};

}  // namespace platform
