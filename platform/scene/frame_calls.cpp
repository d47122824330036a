#include "platform/scene/frame_calls.h"

#include <algorithm>

#include "platform/failure.h"
#include "platform/scene/engine.h"

namespace platform {

namespace {

std::pair<bool, std::uint64_t> call_order(const Ref<Component>& caller) {
    return {!caller->object().is_persistent(), caller->serial()};
}

/// True of most new components, which then need no sorting in.
bool comes_last(const Ref<Component>& caller, const std::vector<Ref<Component>>& callers) {
    return callers.empty() || (callers.back() && call_order(callers.back()) < call_order(caller));
}

void sort_into_call_order(std::vector<Ref<Component>>& callers) {
    std::erase_if(callers, [](const auto& caller) { return !caller; });
    std::ranges::sort(callers, {}, call_order);
}

}  // namespace

void FrameCalls::start_new() {
    // What a start makes starts in the same frame, and what that makes too; far more rounds than
    // any scene needs mean that starts bring starts without end.
    constexpr int most_rounds = 16;
    for (int round = 1; !unstarted_.empty(); ++round) {
        Callers batch = std::exchange(unstarted_, {});
        sort_into_call_order(batch);
        const bool runaway = round > most_rounds;
        for (const Ref<Component>& component : batch) {
            if (!component->active_ || std::exchange(component->started_, true)) {
                continue;
            }
            for (Callers* callers : {&frame_, &animate_, &late_}) {
                sorted_ = sorted_ && comes_last(component, *callers);
                callers->push_back(component);
            }
            component->engine().guard(component.get(), "on_start", [&] {
                if (runaway) {
                    fail("starts bring starts without end, so this one is left out");
                }
                component->on_start();
            });
        }
    }
    if (!std::exchange(sorted_, true)) {
        for (Callers* callers : {&frame_, &animate_, &late_}) {
            sort_into_call_order(*callers);
        }
    }
}

void FrameCalls::run_frame() {
    run(frame_, Component::frame_call, "on_frame", &Component::on_frame);
}

void FrameCalls::run_animation() {
    run(animate_, Component::animate_call, "on_animate", &Component::on_animate);
    run(late_, Component::late_call, "on_late_frame", &Component::on_late_frame);
}

void FrameCalls::run(Callers& callers, unsigned wanted, std::string_view operation,
                     void (Component::*call)()) {
    // Drawing has emptied the caches. Fetched together, the components cost one wait and not many.
    for (const Ref<Component>& caller : callers) {
        if (const Component* component = caller.get()) {
            __builtin_prefetch(component);
            __builtin_prefetch(&component->active_);
            // The fields of the derived component follow those of its base.
            __builtin_prefetch(reinterpret_cast<const char*>(component) + sizeof(Component));
        }
    }
    auto kept = callers.begin();
    for (const Ref<Component>& caller : callers) {
        Component* component = caller.get();
        if (component != nullptr && component->active_) {
            component->engine().guard(component, operation, [&] { (component->*call)(); });
        }
        if (component != nullptr && (component->wanted_calls_ & wanted) != 0) {
            *kept++ = caller;
        }
    }
    callers.erase(kept, callers.end());
}

}  // namespace platform
