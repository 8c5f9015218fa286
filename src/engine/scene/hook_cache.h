// Which component types leave a per-frame hook to the base: those never enter that hook's list again.
#pragma once

#include "engine/scene/component.h"

namespace HookCache {
/// Called by the base hooks: the component's type has no such hook of its own.
void MarkMissing(const Component& component, Hook hook);
bool IsMissing(const Component& component, Hook hook);
/// Reports whether the last call of a hook reached the base, and clears that report.
bool TakeMissingReport();
}  // namespace HookCache
