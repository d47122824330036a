/*
 * Runs each routine up to its next wait, then sets an alarm that steps it again when the time
 * comes. An alarm names its task by slot and ticket, and slots are reused, so an alarm whose
 * ticket no longer matches is dropped. New alarms are held back until the frame count changes, so
 * a wait of no time still lasts a frame.
 */
#include "platform/routines/scheduler.h"

#include <algorithm>

#include "platform/scene/component.h"
#include "platform/scene/engine.h"

namespace platform {

namespace {

/// Lets a wait of 0.1f end after six frames of 1/60 s, though neither number is exact.
constexpr double rounding_allowance = 1e-5;

}  // namespace

void Scheduler::start(Component& owner, Routine routine, std::string_view name) {
    if (free_tasks_.empty()) {
        free_tasks_.push_back(static_cast<std::uint32_t>(tasks_.size()));
        tasks_.emplace_back();
    }
    const std::uint32_t index = free_tasks_.back();
    free_tasks_.pop_back();
    tasks_[index] = {std::move(routine), &owner, name};
    owner.tasks_.push_back(index);
    step(index);
}

void Scheduler::stop(Component& owner, std::string_view name) {
    std::erase_if(owner.tasks_, [&](std::uint32_t index) {
        Task& task = tasks_[index];
        if (!name.empty() && task.name != name) {
            return false;
        }
        task.owner = nullptr;
        // A ticket of 0 means that the routine is running now, so its slot is left for step() to
        // free afterwards.
        if (task.ticket != 0) {
            release(index);
        }
        return true;
    });
}

void Scheduler::resume_due() {
    admit_new_alarms();
    while (!alarms_.empty() && alarms_.top().time <= engine_.time() + rounding_allowance) {
        const Alarm alarm = alarms_.top();
        alarms_.pop();
        if (tasks_[alarm.task].ticket == alarm.ticket) {
            step(alarm.task);
        }
    }
}

void Scheduler::admit_new_alarms() {
    if (new_alarms_frame_ != engine_.frame_count()) {
        new_alarms_frame_ = engine_.frame_count();
        for (const Alarm& alarm : new_alarms_) {
            alarms_.push(alarm);
        }
        new_alarms_.clear();
    }
}

void Scheduler::step(std::uint32_t index) {
    Task& task = tasks_[index];
    Component& owner = *task.owner;
    task.ticket = 0;
    bool waiting = false;
    engine_.guard(&owner, task.name.empty() ? "a routine" : task.name,
                  [&] { waiting = task.routine.step(); });

    if (waiting && task.owner != nullptr) {
        // Alarms left from an earlier frame move out first; otherwise the new one would go along
        // with them and could fall due in this same frame.
        admit_new_alarms();
        task.ticket = ++last_ticket_;
        // A negative wait counts as none.
        const double due = engine_.time() + std::max(0.0f, task.routine.wait().seconds);
        new_alarms_.push_back({due, task.ticket, index});
    } else {
        std::erase(owner.tasks_, index);
        release(index);
    }
}

void Scheduler::release(std::uint32_t index) {
    tasks_[index] = {};
    free_tasks_.push_back(index);
}

}  // namespace platform
