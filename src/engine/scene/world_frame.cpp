// The order of one frame, and the destruction that closes it.
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/guarded_call.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

// A system keeps one entry per phase however often it is added, and systems of a phase run in the
// order they were added.
void World::AddSystem(EngineSystem& system, SystemPhase phase) {
    auto& list = _systems[static_cast<size_t>(phase)];
    if (std::find(list.begin(), list.end(), &system) == list.end()) list.push_back(&system);
}

void World::RemoveSystem(EngineSystem& system) {
    for (auto& list : _systems) std::erase(list, &system);
}

void World::RunSystems(SystemPhase phase) {
    // The loop holds iterators into the phase's list, so a system must not add to or remove from
    // that same list while it runs.
    for (EngineSystem* system : _systems[static_cast<size_t>(phase)]) system->Run(phase);
}

void World::RunFrame() {
    Time::BeginFrame();
    RunSystems(SystemPhase::ReadInput);
    // Starts come before the physics, frame and late hooks because those loops skip components
    // whose _started is false; a component started here gets its first hooks in this same frame.
    RunStarts();
    RunPhysicsSteps();
    RunSystems(SystemPhase::BeforeFrame);
    RunSystems(SystemPhase::PointerInput);
    auto& frame = _hookLists[static_cast<int>(Hook::Frame)];
    // The size is read again on each turn, so a component appended by a hook is still reached.
    // Null slots are skipped here and erased later by CompactLists, which keeps the indices steady
    // while hooks run.
    for (size_t i = 0; i < frame.size(); ++i) {
        if (frame[i] && frame[i]->_started) RunHook(*frame[i], Hook::Frame);
    }
    _routines.ResumeAfterFrame();
    auto& late = _hookLists[static_cast<int>(Hook::LateFrame)];
    for (size_t i = 0; i < late.size(); ++i) {
        if (late[i] && late[i]->_started) RunHook(*late[i], Hook::LateFrame);
    }
    RunSystems(SystemPhase::AfterLate);
    // Destruction precedes Draw, so what the hooks and routines above marked is gone before
    // drawing. Marks made by Draw or by an end-of-frame routine wait for the next call.
    DestroyMarked();
    RunSystems(SystemPhase::Draw);
    _routines.ResumeAtEndOfFrame();
    CompactLists();
    SceneLoader::Advance();
    _frameEnded.Raise();
}

void World::RunStarts() {
    // Components enabled by a start of this phase start in it too: the list is read by index.
    for (size_t i = 0; i < _pendingStarts.size(); ++i) {
        Component* component = _pendingStarts[i];
        if (!component) continue;
        // The slot and the component's index are cleared before Start is called, so the component
        // no longer refers to a place in this list whatever its Start does.
        _pendingStarts[i] = nullptr;
        component->_startIndex = -1;
        component->_started = true;
        Guarded(*component, "Start", [&] { component->Start(); });
    }
    _pendingStarts.clear();
}

void World::RunPhysicsSteps() {
    _physicsClock += Time::Delta();
    auto& steps = _hookLists[static_cast<int>(Hook::PhysicsStep)];
    // Whole steps are taken from the accumulated time and the rest carries over: were the step
    // 0.02 and the frame 0.05, two steps would run and 0.01 would remain. The small tolerance lets
    // a step run when rounding leaves the clock a hair short.
    while (_physicsClock >= Time::FixedDelta - 1e-6) {
        _physicsClock -= Time::FixedDelta;
        Time::SetPhysicsStep(true);
        for (size_t i = 0; i < steps.size(); ++i) {
            if (steps[i] && steps[i]->_started) RunHook(*steps[i], Hook::PhysicsStep);
        }
        RoutineRunner::CountStep();
        _routines.ResumeAfterPhysicsStep();
        // Simulation closes the step, after the hooks and the routines, so it works on what they
        // set for this step.
        RunSystems(SystemPhase::Simulate);
        Time::SetPhysicsStep(false);
    }
}

void World::DestroyMarked() {
    // Destroyed hooks may mark more; those go in the same pass. Handles skip what a parent took along.
    for (size_t i = 0; i < _markedComponents.size(); ++i) {
        if (Component* component = _markedComponents[i].Get()) DestroyComponentNow(*component);
    }
    _markedComponents.clear();
    // Objects follow components, so an object marked by a component's Destroyed hook is still
    // reached by this loop.
    for (size_t i = 0; i < _markedObjects.size(); ++i) {
        if (SceneObject* object = _markedObjects[i].Get()) DestroyNow(*object);
    }
    _markedObjects.clear();
}

void World::DestroyNow(SceneObject& object) {
    std::vector<SceneObject*> subtree{&object};
    // The vector grows while it is scanned, which lists the object first and parents before their
    // children. The whole subtree is flagged before the first hook runs.
    for (size_t i = 0; i < subtree.size(); ++i) {
        subtree[i]->_destroying = true;
        for (const auto& child : subtree[i]->_children) subtree.push_back(child.get());
    }
    object.UpdateActivity(false);
    for (SceneObject* member : subtree) {
        for (size_t i = 0; i < member->_components.size(); ++i) {
            Component& component = *member->_components[i];
            component._destroying = true;
            _routines.StopAll(&component);
            // A component that never woke gets no Destroyed call. Its routines are stopped either
            // way.
            if (component._woken) Guarded(component, "Destroyed", [&] { component.Destroyed(); });
        }
    }
    // Unregistering waits for a second pass, so every Destroyed hook runs while the whole subtree
    // is still registered.
    for (SceneObject* member : subtree) {
        for (const auto& component : member->_components) Unregister(*component);
    }
    // Either branch gives up the owning pointer, so the object and the subtree list must not be
    // used afterwards; this step has to stay last.
    if (SceneObject* parent = object._parent) {
        std::erase_if(parent->_children, [&](const auto& child) { return child.get() == &object; });
    } else {
        object._scene->ReleaseRoot(object);  // The released pointer frees the subtree here.
    }
}

// Follows the order of DestroyNow for a single component: flag, disable, stop routines, call the
// hook, unregister. The erase at the end drops the owner's pointer, so the reference is dead on
// return.
void World::DestroyComponentNow(Component& component) {
    component._destroying = true;
    if (component._listed) Disable(component);
    _routines.StopAll(&component);
    if (component._woken) Guarded(component, "Destroyed", [&] { component.Destroyed(); });
    Unregister(component);
    std::erase_if(component._owner->_components, [&](const auto& owned) { return owned.get() == &component; });
}

void World::CompactLists() {
    if (!_listsDirty) return;
    _listsDirty = false;
    for (int hook = 0; hook < 3; ++hook) {
        auto& list = _hookLists[hook];
        std::erase(list, nullptr);
        // Erasing nulls shifts later entries, so each stored index is rewritten: {A, null, B}
        // becomes {A, B} and B's index goes from 2 to 1. This runs after the frame's indexed hook
        // loops have finished.
        for (size_t i = 0; i < list.size(); ++i) list[i]->_hookIndex[hook] = static_cast<int32_t>(i);
    }
}
