// Holds the started routines and resumes each in the frame phase that its wait names.
#pragma once

#include "engine/scene/routine.h"

#include <vector>

class Component;

class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    /// Runs `routine` until its first wait and keeps it if it has not finished.
    RoutineId Start(Component* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineId id) const;

    /// Resumes the routines whose wait is of this phase and is over.
    void ResumeAfterPhysicsStep();
    void ResumeAfterFrame();
    void ResumeAtEndOfFrame();

    /// Physics steps run so far: a routine that waits for a step resumes after a later one.
    static int64_t StepCount() { return s_stepCount; }
    static void CountStep() { ++s_stepCount; }

    size_t Count() const { return _entries.size(); }
    void Clear();

private:
    struct Entry {
        RoutineId id;
        Component* owner;
        Routine::Handle handle;
        bool stopped = false;
    };
    enum class Phase { PhysicsStep, Frame, EndOfFrame };

    void ResumePhase(Phase phase);
    bool Due(const Routine::promise_type& leaf, Phase phase) const;
    /// Resumes and reports whether the routine is over.
    bool Resume(Entry& entry);
    void Sweep();

    std::vector<Entry> _entries;
    uint64_t _nextId = 0;
    int _running = 0;  ///< Depth of resumes in progress; entries are only erased at depth 0.
    static inline int64_t s_stepCount = 0;
};
