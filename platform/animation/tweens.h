#pragma once

// A tween is described, then played; from there on the engine owns it:
//
//     tween::move(*card, aim, 0.5f).play();
//     tween::scale(*icon, 1.1f, 0.1f).ease(Ease::OutBack).loops(2, Loop::BackAndForth).play();
//     tween::move(*panel, out, 0.2f).call(*this, [this] { refill(); })
//         .then(tween::move(*panel, home, 0.2f)).play();

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/animation/ease.h"
#include "platform/math.h"
#include "platform/scene/engine.h"
#include "platform/scene/ref.h"

namespace platform {

class Drawable;
class Panel;

enum class Loop { Restart, BackAndForth };

/// The object or component that a step of a timeline belongs to, and does not outlive.
struct TweenTarget {
    TweenTarget(const Object& object);
    TweenTarget(const Component& component);

    AnyRef entity;
    Engine* engine;
};

/// One tween or a sequence of them. Nothing happens until it is played.
class [[nodiscard]] Timeline {
public:
    /// Sets a property to where it stands when the change has come this far, from 0 to 1.
    using Setter = std::function<void(float)>;

    static constexpr int forever = -1;

    /// An empty sequence.
    Timeline() = default;
    /// One change of a property. `begin` runs when its turn comes, and reads the starting value.
    /// `property` must be a literal.
    Timeline(TweenTarget target, std::string_view property, float seconds,
             std::function<Setter()> begin);

    /// For every change added so far. The default is `OutQuad`.
    Timeline& ease(Ease ease);
    /// Before the first pass only.
    Timeline& delay(float seconds);
    /// Passes in all, or `forever`. There and back is two. Only a whole timeline can loop.
    Timeline& loops(int passes, Loop kind = Loop::Restart);

    /// Appends, so that `next` begins when all that is here has ended.
    Timeline& then(Timeline next);
    /// Lets `other` begin that many seconds after this timeline's beginning.
    Timeline& insert(float at_seconds, Timeline other);
    Timeline& with(Timeline other) { return insert(0, std::move(other)); }
    Timeline& wait(float seconds);
    /// Appends a call, made in each forward pass if `owner` still exists.
    Timeline& call(TweenTarget owner, std::function<void()> action);
    /// Called after the last pass, unless the timeline was cut short or `owner` is gone.
    Timeline& on_complete(TweenTarget owner, std::function<void()> action);

    /// Hands the timeline over to the engine, which leaves this one empty.
    void play();

private:
    friend class Tweens;

    struct Step {
        AnyRef target;
        /// Empty for a call.
        std::string_view property;
        float start = 0;
        float seconds = 0;
        Ease ease = Ease::OutQuad;
        std::function<Setter()> begin;
        Setter set;
        /// It has nothing more to do in this pass.
        bool passed = false;
    };

    Engine* engine_ = nullptr;
    std::vector<Step> steps_;  // in order of start
    float length_ = 0;
    float delay_ = 0;
    int passes_ = 1;
    Loop loop_ = Loop::Restart;
    AnyRef completion_owner_;
    std::function<void()> completion_;
};

/// Advances the timelines that are playing, whether or not their targets are shown. A newer change
/// of a property takes it over from all older ones. A timeline whose changes have all been taken
/// over, been stopped or lost their targets ends there, and makes no more calls.
class Tweens final : public System {
public:
    explicit Tweens(Engine& engine);
    ~Tweens() override;

    /// Leaves every property of that very object or component where it is now.
    void stop(const Entity& target);
    bool is_tweening(const Entity& target) const;
    /// The timelines that are playing.
    std::size_t count() const;

    void advance() override;

private:
    friend class Timeline;
    struct Run;

    void play(Timeline timeline);
    void take_over(const Run& newer, const Timeline::Step& step);
    void advance(Run& run);
    void go_forward(Run& run, float time);
    void go_back(Run& run, float time);

    Engine& engine_;
    std::vector<std::unique_ptr<Run>> runs_;  // oldest first
};

/// Each of these starts from the value that the property has when the tween's turn comes.
namespace tween {

Timeline move(Object& object, Vec3 local_position, float seconds);
Timeline move_in_world(Object& object, Vec3 world_position, float seconds);
Timeline scale(Object& object, Vec3 scale, float seconds);
Timeline scale(Object& object, float scale, float seconds);
/// By the shortest way.
Timeline rotate(Object& object, Rotation local_rotation, float seconds);
/// By that many Euler degrees, which may be several whole turns.
Timeline turn(Object& object, Vec3 degrees, float seconds);

/// Any number, given to `set` each frame. `name`, a literal, tells the owner's numbers apart.
Timeline number(TweenTarget owner, std::string_view name, double from, double to, float seconds,
                std::function<void(double)> set);

Timeline color(Drawable& drawable, Color color, float seconds);
/// Changes the opacity alone.
Timeline fade(Drawable& drawable, float alpha, float seconds);
Timeline fade(Panel& panel, float alpha, float seconds);

void stop(TweenTarget target);

}  // namespace tween

}  // namespace platform
