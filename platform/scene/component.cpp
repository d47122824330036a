/*
 * Passes a component's requests on to the engine's world and scheduler, or through its type to a
 * declared method.
 */
#include "platform/scene/component.h"

#include "platform/routines/scheduler.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

namespace platform {

void Component::set_enabled(bool enabled) {
    // Only a real change makes the world update the activity.
    if (enabled != enabled_) {
        enabled_ = enabled;
        engine().world().update_activity(*this);
    }
}

void Component::start(Routine routine) {
    start_named(std::move(routine), {});
}

void Component::start_named(Routine routine, std::string_view name) {
    if (is_shown()) {
        engine().scheduler().start(*this, std::move(routine), name);
    } else {
        // Reported, not thrown: the caller goes on and the routine is dropped without a first
        // step.
        engine().report(this, name.empty() ? "a routine" : name, "started on a hidden object");
    }
}

void Component::start(std::string_view routine, const Value& argument) {
    call(routine, argument);
}

void Component::stop(std::string_view routine) {
    // Passes the method's own name, not the caller's text, since an empty name would stop all of
    // the component's routines.
    engine().scheduler().stop(*this, type_->method(routine).name());
}

void Component::stop_all_routines() {
    if (!tasks_.empty()) {
        engine().scheduler().stop(*this);
    }
}

void Component::call(std::string_view method, const Value& argument) {
    type_->method(method).call(*this, argument);
}

void Component::remove() {
    engine().world().destroy_later(*this, 0);
}

}  // namespace platform
