// Routines: C++20 coroutines that a component starts and that stop with it. A routine runs at once until
// its first wait, then resumes in the frame phase that its wait names.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

enum class RoutineWait : uint8_t { None, NextFrame, Seconds, PhysicsStep, EndOfFrame };

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineWait wait = RoutineWait::None;
        int64_t afterFrame = 0;     ///< Resume only in a later frame than this.
        int64_t afterStep = 0;      ///< Resume only after this physics step.
        double until = 0;           ///< Clock reading at which a timed wait ends.
        promise_type* root = this;  ///< The routine that the scheduler holds.
        promise_type* leaf = this;  ///< On the root: the innermost routine that is running.
        std::coroutine_handle<> parent;
        std::exception_ptr failure;  ///< On the root: what a routine of the chain threw.

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { root->failure = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    /// Awaiting a routine runs it to its end inside the awaiting one.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> awaiting) noexcept;
    void await_resume() const noexcept {}

    Handle Release() { return std::exchange(_handle, {}); }

private:
    Handle _handle;
};

/// What a routine waits for: `co_await NextFrame();` and so on.
struct RoutineAwaiter {
    RoutineWait wait;
    double seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};

inline RoutineAwaiter NextFrame() { return {RoutineWait::NextFrame}; }
/// Waits this many seconds of scaled game time, and at least one frame.
inline RoutineAwaiter WaitSeconds(double seconds) { return {RoutineWait::Seconds, seconds}; }
/// Resumes after the next physics step's hooks.
inline RoutineAwaiter NextPhysicsStep() { return {RoutineWait::PhysicsStep}; }
/// Resumes once this frame has been drawn.
inline RoutineAwaiter EndOfFrame() { return {RoutineWait::EndOfFrame}; }

/// Identifies a started routine, so that it can be stopped.
struct RoutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(RoutineId, RoutineId) = default;
};
