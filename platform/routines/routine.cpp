/*
 * Drives a chain of awaiting routines: a step goes to the innermost first, and a routine resumes
 * only once the one it awaits has ended.
 */
#include "platform/routines/routine.h"

#include "platform/failure.h"

namespace platform {

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

bool Routine::step() {
    if (!handle_) {
        return false;
    }
    promise_type& promise = handle_.promise();
    // The loop lets a routine that was just awaited start in this same step.
    do {
        if (promise.inner.step()) {
            promise.wait = promise.inner.wait();
            return true;
        }
        promise.inner = {};
        if (promise.subject.is_destroyed()) {
            fail("the component that the routine belongs to was destroyed");
        }
        handle_.resume();
        if (promise.failure) {
            std::rethrow_exception(promise.failure);
        }
    } while (promise.inner.handle_);
    return !handle_.done();
}

Wait Routine::wait() const {
    return handle_.promise().wait;
}

}  // namespace platform
