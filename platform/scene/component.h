#pragma once

#include <string_view>
#include <vector>

#include "platform/routines/routine.h"
#include "platform/scene/object.h"

namespace platform {

class ComponentType;
template <class T>
class Description;

/// Something an object carries. A subclass declares its fields and handlers in
/// `static void describe(Description<Self> type)` and overrides the calls it needs.
class Component : public Entity {
public:
    Object& object() const { return *object_; }
    Engine& engine() const { return object_->engine(); }
    const ComponentType& type() const { return *type_; }

    // These act on the component's object.
    void show() { object_->show(); }
    void hide() { object_->hide(); }
    void set_shown(bool shown) { object_->set_shown(shown); }
    bool is_shown() const { return object_->is_shown(); }

    /// A disabled component is not started, called each frame or drawn. Its routines go on.
    bool is_enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    /// Enabled, on a shown object.
    bool is_active() const { return active_; }

    /// Runs the routine's first step now. Hiding or destroying this component's object stops it.
    void start(Routine routine);
    /// Starts a declared routine, which `stop` can then stop by the same name.
    void start(std::string_view routine, const Value& argument = {});
    void stop(std::string_view routine);
    void stop_all_routines();

    /// Calls a declared handler or starts a declared routine; a failure when there is none.
    void call(std::string_view method, const Value& argument = {});

    /// Takes this component alone off its object, at the end of the frame.
    void remove();

    /// What someone looking at it reads: a label's text, a bar's value, else whether it is shown.
    virtual Value reading() const { return is_shown(); }

    /// After a tool has written one of its declared fields.
    virtual void on_field_set() {}

protected:
    /// Once, when the object is first shown. Fields and references are set.
    virtual void on_create() {}
    /// Each time the component becomes active.
    virtual void on_enable() {}
    /// Once, before its first per-frame call, after everything made with it has been created.
    virtual void on_start() {}

    // The per-frame calls. One that is not overridden takes itself off the engine's list, so an
    // override does not call these.
    virtual void on_frame() { wanted_calls_ &= ~frame_call; }
    /// After the routines, along with the tweens: for clips, particles and the like.
    virtual void on_animate() { wanted_calls_ &= ~animate_call; }
    /// After all that moves has moved: for following something.
    virtual void on_late_frame() { wanted_calls_ &= ~late_call; }

    virtual void on_disable() {}
    /// Only for a component that was created.
    virtual void on_destroy() {}

private:
    friend class FrameCalls;
    friend class Method;
    friend class Scheduler;
    friend class World;

    static constexpr unsigned frame_call = 1;
    static constexpr unsigned animate_call = 2;
    static constexpr unsigned late_call = 4;

    void start_named(Routine routine, std::string_view name);

    Object* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::vector<std::uint32_t> tasks_;
    unsigned wanted_calls_ = frame_call | animate_call | late_call;
    bool enabled_ = true;
    bool active_ = false;
    bool created_ = false;
    bool started_ = false;
};

}  // namespace platform
