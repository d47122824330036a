/*
 * Keeps an object's rest pose apart from what animation adds to it. The pose at construction is
 * the first rest, and depart must not be called once the object is gone.
 */
#include "platform/animation/joint.h"

#include "platform/scene/object.h"

namespace platform {

Joint::Joint(Object& object)
    : object_(object), rest_{object.position(), object.rotation(), object.scale()}, pose_(rest_) {}

void Joint::depart(const PartPose& departure) {
    const auto adopt_if_changed = [this](auto PartPose::*channel, const auto& actual) {
        // An object left at x 5 and found at 8 now rests at 8, and the departure is added to that.
        if (pose_.*channel != actual) {
            rest_.*channel = pose_.*channel = actual;
        }
    };
    adopt_if_changed(&PartPose::position, object_->position());
    adopt_if_changed(&PartPose::rotation, object_->rotation());
    adopt_if_changed(&PartPose::scale, object_->scale());

    object_->set_position(rest_.position + departure.position);
    object_->set_rotation(departure.rotation * rest_.rotation);
    object_->set_scale(rest_.scale * departure.scale);
    // Read back from the object, so that a value its setters alter is not taken for an outside
    // move next time.
    pose_ = {object_->position(), object_->rotation(), object_->scale()};
}

}  // namespace platform
