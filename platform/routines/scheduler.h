#pragma once

#include <cstdint>
#include <deque>
#include <queue>
#include <string_view>
#include <vector>

#include "platform/routines/routine.h"

namespace platform {

class Component;
class Engine;

/// Runs the routines of one engine. A waiting routine costs nothing until it is due.
class Scheduler {
public:
    explicit Scheduler(Engine& engine) : engine_(engine) {}

    /// Runs the first step at once. `name` is empty, or a declared name that outlives the routine.
    void start(Component& owner, Routine routine, std::string_view name);

    /// Stops the owner's routines of that name, or all of them when `name` is empty.
    /// One that is in the middle of a step finishes the step.
    void stop(Component& owner, std::string_view name = {});

    /// Resumes what is due, earliest first. No routine runs twice in one frame.
    void resume_due();

    std::size_t routine_count() const { return tasks_.size() - free_tasks_.size(); }

private:
    struct Task {
        Routine routine;
        Component* owner = nullptr;  // null once stopped
        std::string_view name;
        std::uint64_t ticket = 0;  // of the alarm it waits for; 0 during a step
    };
    struct Alarm {
        double time;
        std::uint64_t ticket;
        std::uint32_t task;
        bool operator<(const Alarm& other) const {
            return time != other.time ? time > other.time : ticket > other.ticket;
        }
    };

    void admit_new_alarms();
    void step(std::uint32_t index);
    void release(std::uint32_t index);

    Engine& engine_;
    std::deque<Task> tasks_;
    std::vector<std::uint32_t> free_tasks_;
    std::priority_queue<Alarm> alarms_;
    std::vector<Alarm> new_alarms_;  // set during `new_alarms_frame_`, so not due in it
    std::uint64_t new_alarms_frame_ = 0;
    std::uint64_t last_ticket_ = 0;
};

}  // namespace platform
