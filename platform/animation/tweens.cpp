/*
 * Plays timelines, one `Run` for each, from `play` until they are over. Each frame `advance` moves
 * every run's clock on and brings its steps to that time through `go_forward` or `go_back`. A step
 * is cancelled by clearing its target, which is how `take_over` and `stop` work; both leave the
 * run in the list, and `advance` removes it at the end of a frame.
 */
#include "platform/animation/tweens.h"

#include <algorithm>
#include <ranges>

namespace platform {
namespace {

/// Six frames of a sixtieth must end a tween of a tenth, however the sum is rounded.
constexpr float rounding_allowance = 1e-5f;

}  // namespace

/// A timeline that is playing.
struct Tweens::Run {
    Timeline timeline;
    /// Seconds into this pass; below 0 during the delay.
    float time = 0;
    int pass = 0;
    bool ended = false;

    // Passes count from 0, so the second, fourth and so on run backwards.
    bool goes_back() const { return timeline.loop_ == Loop::BackAndForth && pass % 2 == 1; }

    // A timeline with changes lives as long as one of them has its target, whatever calls remain.
    // One with only calls or waits lives while an owner of a call or of the completion exists.
    bool is_over() const {
        bool had_changes = false;
        for (const Timeline::Step& step : timeline.steps_) {
            if (!step.property.empty() && step.target) {
                return ended;
            }
            had_changes |= !step.property.empty();
        }
        const auto has_owner = [](const Timeline::Step& step) { return bool{step.target}; };
        return ended || had_changes ||
               (!timeline.completion_owner_ && std::ranges::none_of(timeline.steps_, has_owner));
    }
};

Tweens::Tweens(Engine& engine) : engine_(engine) {}

Tweens::~Tweens() = default;

void Tweens::play(Timeline timeline) {
    // Read before the timeline is moved into the run.
    const float time = -timeline.delay_;
    const Run& run = *runs_.emplace_back(std::make_unique<Run>(Run{std::move(timeline), time}));
    // At once, or the older tween would get one more frame to move what the caller has just placed.
    for (const Timeline::Step& step : run.timeline.steps_) {
        if (step.start <= time) {
            take_over(run, step);
        }
    }
}

// `newer` must be in `runs_`, since the search for older runs stops there. Rivals that have not
// begun are cancelled too, so an older sequence of two moves loses both.
void Tweens::take_over(const Run& newer, const Timeline::Step& step) {
    if (step.property.empty()) {
        return;
    }
    for (auto older = runs_.begin(); older->get() != &newer; ++older) {
        for (Timeline::Step& rival : (*older)->timeline.steps_) {
            if (rival.target == step.target && rival.property == step.property) {
                rival.target = {};
            }
        }
    }
}

void Tweens::stop(const Entity& target) {
    for (const auto& run : runs_) {
        for (Timeline::Step& step : run->timeline.steps_) {
            if (step.target.entity() == &target) {
                step.target = {};
            }
        }
    }
}

bool Tweens::is_tweening(const Entity& target) const {
    const auto is_of_target = [&](const auto& step) { return step.target.entity() == &target; };
    return std::ranges::any_of(runs_, [&](const auto& run) {
        // A run that is over stays in the list until the next `advance`, so it has to be left out
        // here.
        return !run->is_over() && std::ranges::any_of(run->timeline.steps_, is_of_target);
    });
}

std::size_t Tweens::count() const {
    return std::ranges::count_if(runs_, [](const auto& run) { return !run->is_over(); });
}

void Tweens::advance() {
    // What a call plays is appended, and waits for the next frame.
    for (std::size_t index = 0, count = runs_.size(); index < count; ++index) {
        // The reference outlasts growth of `runs_` during a callback, because the list holds
        // pointers.
        Run& run = *runs_[index];
        bool failed = true;
        engine_.guard(nullptr, "a tween", [&] {
            advance(run);
            failed = false;
        });
        // Still true if `advance` did not return normally; the run then ends instead of failing
        // again each frame.
        run.ended |= failed;
    }
    std::erase_if(runs_, [](const auto& run) { return run->is_over(); });
}

void Tweens::advance(Run& run) {
    Timeline& timeline = run.timeline;
    run.time += engine_.frame_time();
    while (run.time >= 0 && !run.is_over()) {
        const float time = std::min(run.time, timeline.length_);
        if (run.goes_back()) {
            go_back(run, timeline.length_ - time);
        } else {
            go_forward(run, time);
        }
        if (run.time + rounding_allowance < timeline.length_ || run.is_over()) {
            return;
        }
        // `forever` is -1, which a count going up from 0 does not meet.
        if (++run.pass == timeline.passes_) {
            run.ended = true;
            if (timeline.completion_owner_) {
                timeline.completion_();
            }
            return;
        }
        // Time left over goes into the next pass: 0.125 in a pass of 0.1 leaves 0.025. The bound
        // matters when the allowance ended the pass a hair early, as a negative time would stop
        // the loop.
        run.time = std::max(run.time - timeline.length_, 0.0f);
        for (Timeline::Step& step : timeline.steps_) {
            // `set` is kept, so later passes start from the values read in the first.
            step.passed = false;
        }
    }
}

void Tweens::go_forward(Run& run, float time) {
    // In order of start, so when one frame spans two steps, the first reaches its end before the
    // second reads its starting value.
    for (Timeline::Step& step : run.timeline.steps_) {
        const float into_step = time - step.start;
        if (step.passed || !step.target || into_step + rounding_allowance < 0) {
            continue;
        }
        if (!step.set) {
            take_over(run, step);
            step.set = step.begin();
        }
        step.passed = into_step + rounding_allowance >= step.seconds;
        // A step of no length has always passed here, so nothing is divided by zero.
        step.set(eased(step.ease, step.passed ? 1 : into_step / step.seconds));
    }
}

void Tweens::go_back(Run& run, float time) {
    // Latest first, so that chained changes of one property finish at the start of the earliest.
    // The forward pass before has given each live step its setter.
    for (Timeline::Step& step : std::views::reverse(run.timeline.steps_)) {
        const float into_step = time - step.start;
        if (step.passed || !step.target || step.property.empty() || into_step > step.seconds) {
            continue;
        }
        step.passed = into_step <= rounding_allowance;
        step.set(eased(step.ease, step.passed ? 0 : into_step / step.seconds));
    }
}

}  // namespace platform
