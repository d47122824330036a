#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <string_view>
#include <utility>

#include "platform/scene/ref.h"

namespace platform {

/// What a routine waits for with `co_await`. Even no time at all lasts until the next frame.
struct Wait {
    float seconds = 0;
};

inline Wait seconds(float duration) {
    return {duration};
}

inline Wait next_frame() {
    return {};
}

/// A timed routine: a coroutine that does nothing until a component starts it or another routine
/// awaits it. It outlives its call, so it takes its arguments by value (`Ref<T>`, `std::string`).
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine();

    /// Runs up to the next wait and returns true, or to the end and returns false.
    bool step();

    /// What the last step stopped to wait for.
    Wait wait() const;

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

struct Routine::promise_type {
    /// The component whose member function this is. It need not be the one that runs it.
    AnyRef subject;
    /// The routine being awaited; this one goes on when that has ended.
    Routine inner;
    Wait wait;
    std::exception_ptr failure;

    promise_type() = default;
    template <class Subject, class... Arguments>
    explicit promise_type(const Subject& first, const Arguments&...) {
        // For `*this`, GCC 12 deduces a reference type.
        if constexpr (std::derived_from<std::remove_cvref_t<Subject>, Entity>) {
            subject = AnyRef{&first};
        }
    }

    Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
        wait = next;
        return {};
    }
    std::suspend_always await_transform(Routine next) {
        inner = std::move(next);
        return {};
    }
};

}  // namespace platform

/// Refuses the arguments that would dangle after a routine's first wait.
template <class Subject, class... Arguments>
struct std::coroutine_traits<platform::Routine, Subject, Arguments...> {
    static_assert(((!is_reference_v<Arguments> && !is_same_v<Arguments, string_view>)&&...),
                  "a routine takes its arguments by value: Ref<T> or std::string");
    using promise_type = platform::Routine::promise_type;
};
