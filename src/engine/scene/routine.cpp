/*
 * Passes control between nested routines and records what each wait needs. Every awaited routine
 * takes over the root of its awaiter, and the root's leaf follows the innermost one. The runner
 * holds only the root and reads the current wait through that leaf.
 */
#include "engine/scene/routine.h"

#include "engine/core/time.h"
#include "engine/scene/routine_runner.h"

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
    promise_type& promise = self.promise();
    if (!promise.parent) return std::noop_coroutine();
    // Hand control back to the awaiting routine, which goes on at once.
    promise.root->leaf = &Handle::from_address(promise.parent.address()).promise();
    return promise.parent;
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> awaiting) noexcept {
    promise_type& child = _handle.promise();
    child.parent = awaiting;
    child.root = awaiting.promise().root;
    // If A awaits B and B awaits C, A's leaf is C; when C ends, the final awaiter sets it back to
    // B.
    child.root->leaf = &child;
    return _handle;
}

void RoutineAwaiter::await_suspend(Routine::Handle handle) {
    Routine::promise_type& promise = handle.promise();
    promise.wait = wait;
    promise.afterFrame = Time::FrameCount();
    promise.afterStep = RoutineRunner::StepCount();
    promise.until = wait == RoutineWait::Seconds ? Time::Now() + seconds : 0;
}
