#pragma once

#include <coroutine>
#include <utility>

namespace engine {

class Time;

// The state the scheduler keeps for one running routine: what the innermost coroutine waits for.
struct RoutineState {
    const Time* clock = nullptr;   // the game time the routine's waits count
    std::coroutine_handle<> leaf;  // the coroutine to resume next
    double wakeTime = 0.0;         // game time, when waitingForTime
    bool waitingForTime = false;   // else it waits for the next frame
    long long suspendFrame = 0;    // a routine never resumes in the frame it suspended in
    bool finished = false;
};

// A resumable routine of a behaviour, written as a C++20 coroutine:
//
//     engine::Routine Door::Swing() {
//         open();
//         co_await engine::wait(1.5f);   // game time: stands still while paused
//         close();
//     }
//     ...
//     startRoutine(Swing());
//
// Routines can await other routines (`co_await Other();`), which run at once until their first wait.
// Pass parameters by value: references and lambda captures do not outlive the first suspension.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineState* root = nullptr;
        std::coroutine_handle<> continuation;
        bool runningInline = false; // started by a parent's co_await and not yet suspended

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    bool valid() const { return bool(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

    // Awaiting a routine runs it inside the caller's routine.
    bool await_ready() const noexcept { return done(); }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

    // Runs a top-level routine until it first waits, with `state` as its root. Used by the scheduler.
    void begin(RoutineState& state);

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// `co_await wait(seconds)`: resume after that much game time.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle self) const;
    void await_resume() const noexcept {}
};
inline WaitForSeconds wait(float seconds) { return {seconds}; }

// `co_await next_frame()`: resume in the next frame's routine pass.
struct WaitForNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle self) const;
    void await_resume() const noexcept {}
};
inline WaitForNextFrame next_frame() { return {}; }

} // namespace engine
