/*
 * Passes enabling and routines on to the world that the component belongs to, and gives the frame
 * hooks default bodies that mark the hook as missing.
 */
#include "engine/scene/component.h"

#include "engine/scene/hook_cache.h"
#include "engine/scene/world.h"

Component::~Component() = default;

void Component::Frame() { HookCache::MarkMissing(*this, Hook::Frame); }
void Component::LateFrame() { HookCache::MarkMissing(*this, Hook::LateFrame); }
void Component::PhysicsStep() { HookCache::MarkMissing(*this, Hook::PhysicsStep); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // On an inactive object only the flag changes; the world is not told.
    if (!_owner || !_owner->ActiveInHierarchy() || _destroying) return;
    if (enabled) {
        _world->Enable(*this);
    } else if (_listed) {
        _world->Disable(*this);
    }
}

bool Component::IsActiveAndEnabled() const { return _enabled && _owner && _owner->ActiveInHierarchy(); }

RoutineId Component::StartRoutine(Routine routine) {
    // The routine is dropped without running, and the caller gets an empty id.
    if (!_owner->ActiveInHierarchy() || _destroying) return {};
    return _world->Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { _world->Routines().Stop(id); }

void Component::StopAllRoutines() { _world->Routines().StopAll(this); }
