/*
 * Owns a set of actions and decides which of them are evaluated. Refresh() rebuilds the admitted
 * flags and the lists per device kind; Evaluate() uses those lists to visit only the actions that
 * a kind can drive, while EvaluateAll() visits them all and clears the stale mark.
 */
#include "engine/input/input_action_map.h"

#include "engine/input/input_system.h"

InputActionMap::InputActionMap(InputSystem& system, std::string name) : _system(system), _name(std::move(name)) {}

InputAction& InputActionMap::AddAction(std::string name, ActionType type, std::vector<InputBinding> bindings) {
    _actions.push_back(std::make_unique<InputAction>(*this, std::move(name), type, std::move(bindings)));
    Refresh();
    return *_actions.back();
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
    for (const auto& action : _actions)
        if (action->Name() == name) return action.get();
    return nullptr;
}

void InputActionMap::Enable() {
    if (_enabled) return;
    _enabled = true;
    _stale = true;
    for (const auto& action : _actions) action->Enable();
}

void InputActionMap::Disable() {
    if (!_enabled) return;
    _enabled = false;
    for (const auto& action : _actions) action->Disable();
}

void InputActionMap::SetBindingMask(std::optional<std::string> group) {
    if (_mask == group) return;
    _mask = std::move(group);
    Refresh();
}

void InputActionMap::Refresh() {
    for (auto& list : _byKind) list.clear();
    for (const auto& action : _actions) {
        for (InputBinding& binding : action->Bindings()) {
            // Resolving comes first, since an override may have moved the binding to another kind
            // of device, and the lists below are sorted by kind.
            binding.Resolve();
            binding.admitted = !_mask || _system.Admits(*_mask, binding);
        }
        for (int kind = 0; kind < DeviceKindCount; ++kind) {
            const auto reads = [&](const InputBinding& b) { return b.admitted && b.Reads(DeviceKind(kind)); };
            if (std::any_of(action->Bindings().begin(), action->Bindings().end(), reads))
                _byKind[size_t(kind)].push_back(action.get());
        }
    }
    _stale = true;
}

void InputActionMap::EvaluateAll() {
    // Cleared before any handler runs, so a Refresh() made by a handler marks the map again and is
    // not lost.
    _stale = false;
    if (!_enabled) return;
    for (size_t i = 0; i < _actions.size(); ++i) _actions[i]->Evaluate();
}

void InputActionMap::Evaluate(DeviceKind kind) {
    if (!_enabled) return;
    const std::vector<InputAction*>& actions = _byKind[size_t(kind)];
    // A handler that calls Refresh() rebuilds this very list during the loop, which would
    // invalidate iterators; the index is checked against the current size at each step.
    for (size_t i = 0; i < actions.size(); ++i) actions[i]->Evaluate();
}
