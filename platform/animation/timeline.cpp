/*
 * Describes timed property changes as lists of steps and hands them to `Tweens`, which runs them.
 * The functions in `tween` make timelines of one step, whose `begin` reads the starting value and
 * returns the setter, so no starting value is read before the step's turn. Longer sequences grow
 * through `insert`, which keeps the steps in order of start and on which `then` and `call` rest.
 * `play` moves the description out, so a timeline plays once.
 */
#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

#include "platform/animation/tweens.h"
#include "platform/failure.h"
#include "platform/render/drawable.h"
#include "platform/render/panel.h"

namespace platform {

TweenTarget::TweenTarget(const Object& object) : entity(&object), engine(&object.engine()) {}

TweenTarget::TweenTarget(const Component& component)
    : entity(&component), engine(&component.engine()) {}

Timeline::Timeline(TweenTarget target, std::string_view property, float seconds,
                   std::function<Setter()> begin)
    : engine_(target.engine), length_(std::max(seconds, 0.0f)) {
    steps_.push_back({.target = target.entity,
                      .property = property,
                      .seconds = length_,
                      .begin = std::move(begin)});
}

Timeline& Timeline::ease(Ease ease) {
    for (Step& step : steps_) {
        step.ease = ease;
    }
    return *this;
}

Timeline& Timeline::delay(float seconds) {
    delay_ = seconds;
    return *this;
}

Timeline& Timeline::loops(int passes, Loop kind) {
    // `forever` is -1 and has to escape the lower bound; any other count below 1 becomes a single
    // pass.
    passes_ = passes == forever ? forever : std::max(passes, 1);
    loop_ = kind;
    return *this;
}

Timeline& Timeline::then(Timeline next) {
    return insert(length_, std::move(next));
}

Timeline& Timeline::insert(float at_seconds, Timeline other) {
    // Only steps, delay and length are carried over below, so the passes and the completion of
    // `other` would be lost.
    if (other.passes_ != 1 || other.completion_) {
        fail("a timeline that loops or has a completion cannot be part of another");
    }
    // The delay of `other` becomes part of its place: inserted at 0.5 with a delay of 0.2 and a
    // length of 0.3, it starts at 0.7, and the whole lasts at least 1.0.
    const float offset = at_seconds + other.delay_;
    for (Step& step : other.steps_) {
        step.start += offset;
        // The upper bound lies behind steps with an equal start, so steps that begin together run
        // in the order they were added.
        const auto place = std::ranges::upper_bound(steps_, step.start, {}, &Step::start);
        steps_.insert(place, std::move(step));
    }
    length_ = std::max(length_, offset + other.length_);
    engine_ = engine_ ? engine_ : other.engine_;
    return *this;
}

Timeline& Timeline::wait(float seconds) {
    length_ += seconds;
    return *this;
}

Timeline& Timeline::call(TweenTarget owner, std::function<void()> action) {
    // A call is a step with no property and no length. `begin` runs only once, so the action sits
    // in the setter, which runs again in each forward pass.
    return then({owner, {}, 0, [action = std::move(action)]() -> Setter {
                     return [action](float) { action(); };
                 }});
}

Timeline& Timeline::on_complete(TweenTarget owner, std::function<void()> action) {
    engine_ = owner.engine;
    completion_owner_ = owner.entity;
    completion_ = std::move(action);
    return *this;
}

void Timeline::play() {
    // With no length, the loop in `Tweens::advance` would use up no time from pass to pass and
    // never return.
    if (passes_ == forever && length_ <= 0) {
        fail("a timeline that takes no time cannot loop for ever");
    }
    // A sequence to which no step or completion was added has no engine, and playing it does
    // nothing.
    if (Engine* engine = engine_) {
        engine->system<Tweens>().play(std::exchange(*this, {}));
    }
}

namespace tween {
namespace {

Timeline vector(Object& object, std::string_view property, Vec3 (Object::*get)() const,
                void (Object::*set)(Vec3), Vec3 to, float seconds) {
    return {object, property, seconds, [&object, get, set, to]() -> Timeline::Setter {
                // `from` is read when `begin` runs, after earlier steps have moved the object. The
                // reference to the object is used only while the step's target still exists, which
                // `Tweens` checks before each call.
                return [&object, set, from = (object.*get)(), to](float share) {
                    (object.*set)(glm::mix(from, to, share));
                };
            }};
}

/// `field` is a member of `owner`.
Timeline opacity(Component& owner, float& field, float to, float seconds) {
    // Shares the name "color" with `color`, which writes the opacity too, so that the newer of a
    // fade and a colour change replaces the older.
    return {owner, "color", seconds, [&field, to]() -> Timeline::Setter {
                return
                    [&field, from = field, to](float share) { field = std::lerp(from, to, share); };
            }};
}

}  // namespace

Timeline move(Object& object, Vec3 local_position, float seconds) {
    return vector(object, "position", &Object::position, &Object::set_position, local_position,
                  seconds);
}

Timeline move_in_world(Object& object, Vec3 world_position, float seconds) {
    return vector(object, "position", &Object::world_position, &Object::set_world_position,
                  world_position, seconds);
}

Timeline scale(Object& object, Vec3 scale, float seconds) {
    return vector(object, "scale", &Object::scale, &Object::set_scale, scale, seconds);
}

Timeline scale(Object& object, float scale, float seconds) {
    // Qualified because the parameter hides the function's name.
    return tween::scale(object, Vec3{scale}, seconds);
}

Timeline rotate(Object& object, Rotation local_rotation, float seconds) {
    return {object, "rotation", seconds, [&object, local_rotation]() -> Timeline::Setter {
                return [&object, from = object.rotation(), local_rotation](float share) {
                    object.set_rotation(glm::slerp(from, local_rotation, share));
                };
            }};
}

Timeline turn(Object& object, Vec3 degrees, float seconds) {
    return {object, "rotation", seconds, [&object, degrees]() -> Timeline::Setter {
                return [&object, from = object.rotation(), degrees](float share) {
                    // Scales the angles instead of blending two rotations, which would lose whole
                    // turns: 720 degrees at a share of 0.25 is half a turn. `from` is applied
                    // first, then the turn.
                    object.set_rotation(euler(degrees * share) * from);
                };
            }};
}

Timeline number(TweenTarget owner, std::string_view name, double from, double to, float seconds,
                std::function<void(double)> set) {
    return {owner, name, seconds, [from, to, set = std::move(set)]() -> Timeline::Setter {
                return [from, to, set](float share) { set(std::lerp(from, to, double{share})); };
            }};
}

Timeline color(Drawable& drawable, Color color, float seconds) {
    return {drawable, "color", seconds, [&drawable, color]() -> Timeline::Setter {
                return [&drawable, from = drawable.color, color](float share) {
                    drawable.color = mix(from, color, share);
                };
            }};
}

Timeline fade(Drawable& drawable, float alpha, float seconds) {
    return opacity(drawable, drawable.color.a, alpha, seconds);
}

Timeline fade(Panel& panel, float alpha, float seconds) {
    return opacity(panel, panel.alpha, alpha, seconds);
}

void stop(TweenTarget target) {
    // Matches the very entity: stopping an object leaves a fade of its drawable running, since
    // that step belongs to the component.
    target.engine->system<Tweens>().stop(*target.entity.entity());
}

}  // namespace tween

}  // namespace platform
