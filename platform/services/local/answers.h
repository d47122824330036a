#pragma once

#include <deque>
#include <functional>
#include <memory>

namespace platform {

/// What the services have to say, waiting for the start of the next frame.
class Answers {
public:
    void post(std::function<void()> answer) { waiting_.push_back(std::move(answer)); }

    /// Calls `callback` with `value`, provided that its subscription still stands by then.
    template <class T>
    void post(const std::weak_ptr<std::function<void(T)>>& callback, T value) {
        post([callback, value] {
            if (const auto receiver = callback.lock()) {
                (*receiver)(value);
            }
        });
    }

    /// Answers that are posted meanwhile wait for the next call.
    void deliver() {
        for (std::size_t due = waiting_.size(); due > 0; --due) {
            const std::function<void()> answer = std::move(waiting_.front());
            waiting_.pop_front();
            answer();
        }
    }

private:
    std::deque<std::function<void()>> waiting_;
};

}  // namespace platform
