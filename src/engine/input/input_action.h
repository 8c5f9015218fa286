// An action: what the game asks of input ("Jump", "Move"), answered by whichever of its bindings is
// actuated most, on whichever device.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/input/input_binding.h"
#include "engine/input/input_device.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

class InputAction;
class InputActionMap;
class InputSystem;

enum class ActionType : uint8_t {
    Button,   ///< pressed past the press point; value is the actuation
    Value,    ///< one axis
    Vector2,  ///< two axes
};

enum class ActionPhase : uint8_t { Disabled, Waiting, Started, Performed, Canceled };

/// What a callback and the action-change notification learn: the action, the phase it entered,
/// and the control (and its device) that drove it. The device is valid during the call only.
struct ActionContext {
    const InputAction& action;
    ActionPhase phase;
    const InputDevice* device;
    const ControlInfo* control;
    Vec2 value;
};

class InputAction {
public:
    /// Actuation at which a button counts as pressed, and below which a pressed one is released.
    static constexpr float PressPoint = 0.5f, ReleasePoint = 0.4f;

    InputAction(InputActionMap& map, std::string name, ActionType type, std::vector<InputBinding> bindings);

    const std::string& Name() const { return _name; }
    ActionType Type() const { return _type; }
    ActionPhase Phase() const { return _phase; }
    InputActionMap& Map() const { return _map; }
    bool IsEnabled() const { return _phase != ActionPhase::Disabled; }

    bool IsPressed() const { return _pressed; }
    /// Whether the action was pressed during this input frame, even if it was released again in it.
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    bool WasPerformedThisFrame() const;
    /// A button's actuation, a value's axis, or a vector's length.
    float ReadValue() const;
    Vec2 ReadVector2() const { return _value; }

    /// The device of the control that drove the action last; none before any, or once it is gone.
    const InputDevice* ActiveDevice() const;
    /// Whether `device`'s control `controlName` is bound to this action and admitted by the mask.
    bool IsBoundTo(const InputDevice& device, std::string_view controlName) const;

    std::vector<InputBinding>& Bindings() { return _bindings; }
    const std::vector<InputBinding>& Bindings() const { return _bindings; }
    /// The display strings of the bindings of `group` (all bindings when empty), joined by " | ".
    std::string BindingDisplayString(std::string_view group = {}) const;

    Event<const ActionContext&> OnStarted, OnPerformed, OnCanceled;

private:
    friend class InputActionMap;
    friend class InputSystem;

    struct Reading {
        Vec2 value{0, 0};
        float magnitude = 0;
        DeviceId device = 0;
        const ControlInfo* control = nullptr;
    };
    static constexpr uint64_t Never = std::numeric_limits<uint64_t>::max();

    void Enable();
    void Disable();
    void Evaluate();
    Reading Measure() const;
    void Track(const Reading& reading);
    void Advance(const Reading& reading, bool wasPressed);
    /// Enters `phase` and tells everyone; false when a handler disabled the action.
    bool Enter(ActionPhase phase);

    InputActionMap& _map;
    std::string _name;
    ActionType _type;
    std::vector<InputBinding> _bindings;
    ActionPhase _phase = ActionPhase::Disabled;
    bool _pressed = false;
    Vec2 _value{0, 0};
    float _magnitude = 0;
    DeviceId _device = 0;
    const ControlInfo* _control = nullptr;
    uint64_t _pressFrame = Never, _releaseFrame = Never, _performFrame = Never;
};
