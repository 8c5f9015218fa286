/*
 * Turns device readings into an action's phases, events and per-frame answers. Evaluate() takes
 * the strongest reading from Measure(), settles the pressed state, stores the reading with Track()
 * and then changes phase, through Advance() for buttons and directly for the other types. Started,
 * Performed and Canceled are entered through Enter(), which notifies the system and then raises
 * the action's event. A handler may disable the action during that call, so Enter()'s result is
 * checked before a further phase follows.
 */
#include "engine/input/input_action.h"

#include "engine/input/input_action_map.h"
#include "engine/input/input_system.h"

InputAction::InputAction(InputActionMap& map, std::string name, ActionType type, std::vector<InputBinding> bindings)
    : _map(map), _name(std::move(name)), _type(type), _bindings(std::move(bindings)) {}

// Comparing frame stamps means that no flag has to be cleared when a new frame begins. The stamps
// start at Never, the largest uint64_t.
bool InputAction::WasPressedThisFrame() const { return _pressFrame == _map.System().Frame(); }
bool InputAction::WasReleasedThisFrame() const { return _releaseFrame == _map.System().Frame(); }
bool InputAction::WasPerformedThisFrame() const { return _performFrame == _map.System().Frame(); }

float InputAction::ReadValue() const { return _type == ActionType::Value ? _value.x : _magnitude; }

const InputDevice* InputAction::ActiveDevice() const { return _map.System().FindPresentDevice(_device); }

bool InputAction::IsBoundTo(const InputDevice& device, std::string_view controlName) const {
    for (const InputBinding& binding : _bindings) {
        if (!binding.admitted) continue;
        for (const BindingControl& control : binding.controls)
            if (control.resolved && control.resolved->kind == device.Kind() &&
                control.resolved->control->name == controlName)
                return true;
    }
    return false;
}

std::string InputAction::BindingDisplayString(std::string_view group) const {
    std::string text;
    for (const InputBinding& binding : _bindings) {
        if (!group.empty() && !binding.InGroup(group)) continue;
        const std::string shown = binding.DisplayString();
        if (shown.empty()) continue;
        if (!text.empty()) text += " | ";
        text += shown;
    }
    return text;
}

void InputAction::Enable() {
    if (_phase == ActionPhase::Disabled) _phase = ActionPhase::Waiting;
}

void InputAction::Disable() {
    if (_phase == ActionPhase::Disabled) return;
    // An action disabled while pressed counts as released in this frame.
    if (_pressed) _releaseFrame = _map.System().Frame();
    _pressed = false;
    Track({});
    if (_phase == ActionPhase::Started || _phase == ActionPhase::Performed) Enter(ActionPhase::Canceled);
    // Has to come last, because Enter() turns Canceled back into Waiting.
    _phase = ActionPhase::Disabled;
}

void InputAction::Evaluate() {
    if (!IsEnabled()) return;
    const Reading reading = Measure();
    const bool wasPressed = _pressed;
    // Two thresholds keep a wavering control from pressing repeatedly: a rise to 0.45 does not
    // press, 0.5 does, a fall back to 0.45 stays pressed, and 0.39 releases.
    _pressed = reading.magnitude >= (wasPressed ? ReleasePoint : PressPoint);
    const uint64_t frame = _map.System().Frame();
    if (_pressed && !wasPressed) _pressFrame = frame;
    if (!_pressed && wasPressed) _releaseFrame = frame;
    // Saved before Track() overwrites it, since a started value or vector action performs again
    // only when its value differs.
    const Vec2 before = _value;
    Track(reading);
    if (_type == ActionType::Button) {
        Advance(reading, wasPressed);
    } else if (reading.magnitude > 0 && _phase == ActionPhase::Waiting) {
        // There is no press point here: the first non-zero reading starts and performs the action
        // in one evaluation.
        if (Enter(ActionPhase::Started)) Enter(ActionPhase::Performed);
    } else if (reading.magnitude > 0 && _value != before) {
        Enter(ActionPhase::Performed);
    } else if (reading.magnitude == 0 && _phase != ActionPhase::Waiting) {
        Enter(ActionPhase::Canceled);
    }
}

InputAction::Reading InputAction::Measure() const {
    // Starts at magnitude 0, so a control at rest is never chosen. On a tie the earlier reading
    // stands, unless the later one comes from the device that Track() stored last.
    Reading best;
    for (const InputBinding& binding : _bindings) {
        if (!binding.admitted) continue;
        for (const InputDevice* device : _map.System().PresentDevices()) {
            if (!binding.Reads(device->Kind()) || !_map.Reads(*device)) continue;
            const Vec2 value = binding.Read(*device);
            const float magnitude = glm::length(value);
            // The control that drives the action keeps it while another is actuated as much.
            const bool keeps = magnitude == best.magnitude && magnitude > 0 && device->Id() == _device;
            if (magnitude > best.magnitude || keeps)
                best = {value, magnitude, device->Id(), binding.ControlOn(device->Kind(), *device)};
        }
    }
    return best;
}

void InputAction::Track(const Reading& reading) {
    _value = reading.value;
    _magnitude = reading.magnitude;
    // A reading at rest keeps the last device and control, so the Canceled context can still name
    // what drove the action.
    if (reading.magnitude <= 0) return;
    _device = reading.device;
    _control = reading.control;
}

// Magnitudes of 0.2, 0.6, 0.3 and 0 in turn give Started, Performed, Canceled followed by Started
// again (the control is released but still actuated), and finally Canceled.
void InputAction::Advance(const Reading& reading, bool wasPressed) {
    const bool actuated = reading.magnitude > 0;
    if (_pressed && !wasPressed) {
        // A jump from rest straight past the press point still raises Started before Performed.
        if (_phase == ActionPhase::Waiting && !Enter(ActionPhase::Started)) return;
        Enter(ActionPhase::Performed);
    } else if (!_pressed && wasPressed) {
        if (Enter(ActionPhase::Canceled) && actuated) Enter(ActionPhase::Started);
    } else if (!_pressed && _phase == ActionPhase::Waiting && actuated) {
        Enter(ActionPhase::Started);
    } else if (_phase == ActionPhase::Started && !actuated) {
        Enter(ActionPhase::Canceled);
    }
}

bool InputAction::Enter(ActionPhase phase) {
    InputSystem& system = _map.System();
    _phase = phase;
    if (phase == ActionPhase::Performed) _performFrame = system.Frame();
    const ActionContext context{*this, phase, system.FindPresentDevice(_device), _control, _value};
    // The system hears first, so that the control scheme is current when the action's handlers run.
    system.NotifyActionChange(context);
    const Event<const ActionContext&>& event =
        phase == ActionPhase::Started ? OnStarted : (phase == ActionPhase::Performed ? OnPerformed : OnCanceled);
    event.Raise(context);
    // Canceled lasts only while handlers run. The field is tested, not the parameter, because a
    // handler may have set it to Disabled, which must stand.
    if (_phase == ActionPhase::Canceled) _phase = ActionPhase::Waiting;
    return _phase != ActionPhase::Disabled;
}
