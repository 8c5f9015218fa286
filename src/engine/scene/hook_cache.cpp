/*
 * Remembers, per hook, the component types reported as lacking it, and raises a flag that
 * TakeMissingReport reads and clears.
 */
#include "engine/scene/hook_cache.h"

#include <typeindex>
#include <unordered_set>

namespace HookCache {
namespace {
std::unordered_set<std::type_index>& Missing(Hook hook) {
    static std::unordered_set<std::type_index> sets[3];
    // The hook's value is the index, so it must be 0 to 2.
    return sets[static_cast<int>(hook)];
}
bool s_reported = false;
}  // namespace

void MarkMissing(const Component& component, Hook hook) {
    // Keyed by type, so one instance's report covers all others of that type.
    Missing(hook).insert(std::type_index(typeid(component)));
    s_reported = true;
}

bool IsMissing(const Component& component, Hook hook) {
    const auto& set = Missing(hook);
    return !set.empty() && set.count(std::type_index(typeid(component))) != 0;
}

bool TakeMissingReport() { return std::exchange(s_reported, false); }
}  // namespace HookCache
