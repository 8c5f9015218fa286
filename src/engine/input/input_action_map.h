// A named set of actions that is enabled and masked as one: "Player" while walking, "UI" in menus.
#pragma once

#include "engine/input/input_action.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class InputSystem;

class InputActionMap {
public:
    InputActionMap(InputSystem& system, std::string name);
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& Name() const { return _name; }
    InputSystem& System() const { return _system; }

    InputAction& AddAction(std::string name, ActionType type, std::vector<InputBinding> bindings);
    InputAction* FindAction(std::string_view name) const;
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return _actions; }

    /// An enabled map's actions follow the devices from the next input update on, held controls
    /// included. Disabling cancels every action in progress.
    void Enable();
    void Disable();
    bool IsEnabled() const { return _enabled; }

    /// Only bindings of `group` answer (and those the system's policy admits with it); none: all do.
    void SetBindingMask(std::optional<std::string> group);

    /// Only `device` drives the actions; none: every device does.
    void RestrictToDevice(std::optional<DeviceId> device) { _device = device; }
    bool Reads(const InputDevice& device) const { return !_device || device.Id() == *_device; }

    /// Re-reads the mask, the policy and the bindings' controls; the actions follow at the next update.
    void Refresh();

private:
    friend class InputSystem;
    void EvaluateAll();
    void Evaluate(DeviceKind kind);

    InputSystem& _system;
    std::string _name;
    std::vector<std::unique_ptr<InputAction>> _actions;
    std::array<std::vector<InputAction*>, DeviceKindCount> _byKind;  ///< the actions each kind can drive
    std::optional<std::string> _mask;
    std::optional<DeviceId> _device;
    bool _enabled = false;
    bool _stale = false;  ///< the actions are evaluated in full at the next update
};
