/*
 * Owns the coroutine frames of started routines and resumes those whose wait is over in the
 * current phase. Start runs a routine to its first wait, and ResumePhase later continues it at its
 * innermost leaf. Stopping only marks an entry; Sweep destroys the frame once no resume is in
 * progress, so a routine may stop itself or others while it runs.
 */
#include "engine/scene/routine_runner.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

RoutineRunner::~RoutineRunner() { Clear(); }

void RoutineRunner::Clear() {
    for (Entry& entry : _entries) {
        if (entry.handle) entry.handle.destroy();
    }
    _entries.clear();
}

RoutineId RoutineRunner::Start(Component* owner, Routine routine) {
    // The runner takes over the frame here, so Sweep or Clear has to destroy it. An empty routine
    // gets the id 0.
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    const RoutineId id{++_nextId};
    _entries.push_back({id, owner, handle});
    // The entry may move while the routine runs, so it is found again by id afterwards.
    ++_running;
    handle.resume();
    --_running;
    for (Entry& entry : _entries) {
        if (entry.id == id) {
            if (Resume(entry)) entry.stopped = true;
            break;
        }
    }
    Sweep();
    return id;
}

void RoutineRunner::Stop(RoutineId id) {
    for (Entry& entry : _entries) {
        if (entry.id == id) entry.stopped = true;
    }
    Sweep();
}

void RoutineRunner::StopAll(const Component* owner) {
    for (Entry& entry : _entries) {
        // The entry holds a plain owner pointer that failure messages read, so routines must be
        // stopped before their component is destroyed.
        if (entry.owner == owner) entry.stopped = true;
    }
    Sweep();
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    for (const Entry& entry : _entries) {
        // A stopped entry may still be waiting for Sweep, but it already counts as not running.
        if (entry.id == id) return !entry.stopped;
    }
    return false;
}

void RoutineRunner::ResumeAfterPhysicsStep() { ResumePhase(Phase::PhysicsStep); }
void RoutineRunner::ResumeAfterFrame() { ResumePhase(Phase::Frame); }
void RoutineRunner::ResumeAtEndOfFrame() { ResumePhase(Phase::EndOfFrame); }

bool RoutineRunner::Due(const Routine::promise_type& leaf, Phase phase) const {
    switch (leaf.wait) {
        case RoutineWait::PhysicsStep: return phase == Phase::PhysicsStep && s_stepCount > leaf.afterStep;
        // No frame is compared here, so a wait begun earlier in a frame ends in that same frame.
        case RoutineWait::EndOfFrame: return phase == Phase::EndOfFrame;
        case RoutineWait::None: return false;
        default: break;
    }
    // Shared by NextFrame and Seconds: a wait begun in frame 10 is due from frame 11 at the
    // earliest, even for zero seconds.
    if (phase != Phase::Frame || Time::FrameCount() <= leaf.afterFrame) return false;
    return leaf.wait != RoutineWait::Seconds || Time::Now() >= leaf.until;
}

void RoutineRunner::ResumePhase(Phase phase) {
    // Routines started while this runs wait for a later phase, so only those present now are visited.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count && i < _entries.size(); ++i) {
        if (_entries[i].stopped) continue;
        const uint64_t id = _entries[i].id.value;
        Routine::promise_type& leaf = *_entries[i].handle.promise().leaf;
        if (!Due(leaf, phase)) continue;
        // Cleared before resuming, so that the running routine is not due again unless it reaches
        // a new wait.
        leaf.wait = RoutineWait::None;
        ++_running;
        // The leaf's frame may be gone when this returns, so the outcome is read from the root
        // instead.
        std::coroutine_handle<Routine::promise_type>::from_promise(leaf).resume();
        --_running;
        // Entries keep their order, and new ones are only appended, so index i is still this routine.
        if (_entries[i].id.value == id && Resume(_entries[i])) _entries[i].stopped = true;
    }
    Sweep();
}

bool RoutineRunner::Resume(Entry& entry) {
    Routine::promise_type& root = entry.handle.promise();
    // Called after control has come back from the coroutine. A stored failure ends the entry even
    // if the root has not reached its end.
    if (root.failure) {
        try {
            std::rethrow_exception(root.failure);
        } catch (const std::exception& failure) {
            Log::Error("Routine of '{}' ({}) failed: {}", entry.owner->Owner().Name(), entry.owner->TypeName(),
                       failure.what());
        } catch (...) {
            Log::Error("Routine of '{}' ({}) failed", entry.owner->Owner().Name(), entry.owner->TypeName());
        }
        return true;
    }
    return entry.handle.done();
}

void RoutineRunner::Sweep() {
    // Erasing now would destroy a frame that is still executing and shift the indices ResumePhase
    // relies on.
    if (_running > 0) return;
    std::erase_if(_entries, [](Entry& entry) {
        if (!entry.stopped) return false;
        entry.handle.destroy();
        return true;
    });
}
