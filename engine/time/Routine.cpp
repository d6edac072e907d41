/*
 * Runs coroutines that can await one another. A chain shares one RoutineState, whose leaf is the
 * innermost coroutine; the waits record there when they suspended and what they wait for, and a
 * finished child passes control back to its parent.
 */
#include "engine/time/Routine.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"

#include <exception>

namespace engine {

void Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> self) noexcept {
    promise_type& p = self.promise();
    if (!p.continuation) {
        p.root->finished = true;
        return;
    }
    // A child that finished inside its parent's co_await returns there by itself (see await_suspend);
    // one that finished after a wait hands control back to the parent here.
    if (!p.runningInline) {
        p.root->leaf = p.continuation;
        p.continuation.resume();
    }
}

// The exception ends here: the coroutine goes on to its final suspend, so a waiting parent
// continues as after a normal finish.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::error(std::string("a routine stopped on an exception: ") + e.what());
    } catch (...) {
        Log::error("a routine stopped on an unknown exception");
    }
}

bool Routine::await_suspend(Handle parent) {
    promise_type& child = handle_.promise();
    child.root = parent.promise().root;
    child.continuation = parent;
    child.runningInline = true;
    child.root->leaf = handle_;
    handle_.resume();
    child.runningInline = false;
    // False lets the parent run on without suspending; true leaves it suspended until FinalAwaiter
    // resumes it.
    if (handle_.done()) return false;
    return true;
}

void Routine::begin(RoutineState& state) {
    // Set before the first resume, because the waits reach the clock through root.
    handle_.promise().root = &state;
    state.leaf = handle_;
    handle_.resume();
}

void WaitForSeconds::await_suspend(Routine::Handle self) const {
    RoutineState& root = *self.promise().root;
    const Time& time = *root.clock;
    root.leaf = self;
    root.waitingForTime = true;
    root.wakeTime = time.time() + double(seconds);
    root.suspendFrame = time.frameCount();
}

void WaitForNextFrame::await_suspend(Routine::Handle self) const {
    RoutineState& root = *self.promise().root;
    root.leaf = self;
    root.waitingForTime = false;
    root.suspendFrame = root.clock->frameCount();
}

} // namespace engine
