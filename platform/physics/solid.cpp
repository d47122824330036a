/*
 * Hands a solid to the engine's physics when it is enabled and takes it back when it is disabled,
 * so the two stay paired.
 */
#include "platform/physics/solid.h"

#include "platform/physics/physics.h"
#include "platform/scene/describe.h"

namespace platform {

constexpr std::string_view enumerators(Solid::Shape) {
    return "box sphere capsule";
}

void Solid::describe(Description<Solid> type) {
    DECLARE(type, shape, size, centre, trigger, meets, area);
}

void Solid::on_enable() {
    engine().system<Physics>().add(*this);
}

void Solid::on_disable() {
    engine().system<Physics>().remove(*this);
}

}  // namespace platform
