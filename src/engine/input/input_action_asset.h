// The actions of a game, in named maps, as read from a bindings file; and the player's own changes to
// its bindings, saved and loaded as text.
#pragma once

#include "engine/input/input_action_map.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class InputSystem;

class InputActionAsset {
public:
    InputActionAsset(InputSystem& system, std::string name) : _system(system), _name(std::move(name)) {}
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    const std::string& Name() const { return _name; }
    /// The bindings file's JSON that the asset was read from; reading it again makes a deep copy.
    const std::string& SourceText() const { return _sourceText; }
    void SetSourceText(std::string text) { _sourceText = std::move(text); }
    InputActionMap& AddMap(std::string name);
    InputActionMap* FindMap(std::string_view name) const;
    const std::vector<std::unique_ptr<InputActionMap>>& Maps() const { return _maps; }
    /// "UI/Cancel" names an action of one map; a bare "Jump" is looked for in every map in order.
    InputAction* FindAction(std::string_view path) const;

    /// Overrides the binding of `action` whose own path is `bindingPath`; an empty `path` unbinds it.
    /// False when there is no such binding or `path` names no control.
    bool SetOverride(InputAction& action, std::string_view bindingPath, std::string path);
    bool HasOverrides() const;
    void RemoveAllOverrides();
    /// Every override as text that `ApplyOverrides` reads back; empty when there are none.
    std::string SaveOverrides() const;
    /// Replaces all overrides with those of `text` (none for empty text). Text that cannot be read,
    /// or that names an action, binding or control that does not exist, leaves no override, logs the
    /// warning "Unable to apply saved input bindings: " and the reason, and answers false.
    bool ApplyOverrides(std::string_view text);

private:
    /// Overrides from `text`, all or none; the reason on failure.
    std::string LoadOverrides(std::string_view text);
    void RefreshMaps();

    InputSystem& _system;
    std::string _name, _sourceText;
    std::vector<std::unique_ptr<InputActionMap>> _maps;
};
