/*
 * Looks up maps and actions by name and manages the overrides laid over the bindings' own paths.
 * Bindings hold the resolved form of their paths and maps list their actions by device kind, so a
 * change of override has to be followed by a Refresh() of the maps concerned.
 */
#include "engine/input/input_action_asset.h"

#include "engine/core/log.h"

InputActionMap& InputActionAsset::AddMap(std::string name) {
    _maps.push_back(std::make_unique<InputActionMap>(_system, std::move(name)));
    return *_maps.back();
}

InputActionMap* InputActionAsset::FindMap(std::string_view name) const {
    for (const auto& map : _maps)
        if (map->Name() == name) return map.get();
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view path) const {
    // Only the first slash splits the path. If the map before it is unknown, the search ends there
    // and does not go on to other maps.
    const size_t slash = path.find('/');
    if (slash != std::string_view::npos) {
        const InputActionMap* map = FindMap(path.substr(0, slash));
        return map ? map->FindAction(path.substr(slash + 1)) : nullptr;
    }
    for (const auto& map : _maps)
        if (InputAction* action = map->FindAction(path)) return action;
    return nullptr;
}

bool InputActionAsset::SetOverride(InputAction& action, std::string_view bindingPath, std::string path) {
    // Checked before anything changes, so a bad path leaves the previous override in place.
    if (!path.empty() && !ParseControlPath(path)) return false;
    for (InputBinding& binding : action.Bindings()) {
        for (BindingControl& control : binding.controls) {
            // Compares the control's own path, not its override, so a control that was already
            // rebound is still found under the same `bindingPath`. Only the first match changes.
            if (control.path != bindingPath) continue;
            control.overridePath = std::move(path);
            action.Map().Refresh();
            return true;
        }
    }
    return false;
}

bool InputActionAsset::HasOverrides() const {
    for (const auto& map : _maps)
        for (const auto& action : map->Actions())
            for (const InputBinding& binding : action->Bindings())
                for (const BindingControl& control : binding.controls)
                    if (control.overridePath) return true;
    return false;
}

void InputActionAsset::RemoveAllOverrides() {
    for (const auto& map : _maps)
        for (const auto& action : map->Actions())
            for (InputBinding& binding : action->Bindings())
                for (BindingControl& control : binding.controls) control.overridePath.reset();
    // One refresh after the loops serves all the bindings reset above.
    RefreshMaps();
}

bool InputActionAsset::ApplyOverrides(std::string_view text) {
    RemoveAllOverrides();
    if (text.empty()) return true;
    const std::string failure = LoadOverrides(text);
    if (failure.empty()) return true;
    Log::Warning("Unable to apply saved input bindings: {}", failure);
    return false;
}

void InputActionAsset::RefreshMaps() {
    for (const auto& map : _maps) map->Refresh();
}
