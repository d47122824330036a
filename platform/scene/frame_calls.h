#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace platform {

/// Starts components and makes their per-frame calls: persistent objects first, then file order.
class FrameCalls {
public:
    void expect_start(Component& component) { unstarted_.emplace_back(component); }
    void note_order_change() { sorted_ = false; }

    /// Starts every new component, and those that they bring, until none is left.
    void start_new();
    void run_frame();
    /// The animation calls, then the late ones.
    void run_animation();

private:
    using Callers = std::vector<Ref<Component>>;

    static void run(Callers& callers, unsigned wanted, std::string_view operation,
                    void (Component::*call)());

    Callers unstarted_;
    Callers frame_;
    Callers animate_;
    Callers late_;
    bool sorted_ = true;
};

}  // namespace platform
