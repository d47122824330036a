#pragma once

#include "platform/failure.h"
#include "platform/scene/component.h"
#include "platform/scene/engine.h"

namespace platform {

/// The base of the game's components, with short ways to what they use most.
class Behaviour : public Component {
protected:
    SaveStore& save() const { return engine().save(); }
    Random& random() const { return engine().random(); }
    /// Seconds since the last frame.
    float frame_time() const { return engine().frame_time(); }

    /// The `T` on the shown object of that name; unset when there is no such object or component.
    template <class T>
    Ref<T> find(std::string_view object_name) const {
        const Object* found = engine().find(object_name);
        return found ? found->find<T>() : nullptr;
    }
};

/// The few names that every behaviour uses. A folder brings them into its own namespace with
/// `using namespace platform::vocabulary;`.
namespace vocabulary {
using platform::Behaviour;
using platform::Color;
using platform::Description;
using platform::fail;
using platform::next_frame;
using platform::Object;
using platform::Ref;
using platform::Routine;
using platform::seconds;
using platform::Vec2;
using platform::Vec3;
}  // namespace vocabulary

}  // namespace platform
