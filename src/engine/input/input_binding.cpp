/*
 * Resolves control paths and turns a device's control values into the value of a binding.
 * Resolve() has to run before the rest, which skips unresolved controls. Read() takes a single
 * control, or joins the parts of a composite into a direction, and passes the result through the
 * processors in order.
 */
#include "engine/input/input_binding.h"

#include "engine/input/input_device.h"

#include <algorithm>

namespace {
/// The point at which a composite's key counts as down.
constexpr float CompositePressPoint = 0.5f;
}  // namespace

Vec2 BindingProcessor::Apply(Vec2 value) const {
    if (type == Type::Scale) return value * factor;
    const float length = glm::length(value);
    // The zero test is needed even when `min` is 0, because the length is a divisor below.
    if (length < min || length == 0) return {0, 0};
    // Stretches what lies between `min` and `max` to 0..1 and keeps the direction: with 0.2 and 1,
    // a length of 0.6 becomes 0.4 / 0.8 = 0.5. When `max` is not above `min`, whatever passes gets
    // length 1.
    const float stretched = max > min ? std::min((length - min) / (max - min), 1.0f) : 1.0f;
    return value * (stretched / length);
}

bool BindingControl::Resolve() {
    const std::string& effective = EffectivePath();
    resolved = effective.empty() ? std::nullopt : ParseControlPath(effective);
    return effective.empty() || resolved.has_value();
}

bool InputBinding::InGroup(std::string_view group) const {
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

bool InputBinding::Resolve() {
    bool ok = true;
    _kinds = 0;
    for (BindingControl& control : controls) {
        // `&=` lets the loop go on after a failure, so the remaining controls are resolved too.
        ok &= control.Resolve();
        if (control.resolved) _kinds |= uint8_t(1u << static_cast<unsigned>(control.resolved->kind));
    }
    return ok;
}

Vec2 InputBinding::Read(const InputDevice& device) const {
    Vec2 value{0, 0};
    if (composite) {
        float parts[4] = {0, 0, 0, 0};
        for (size_t part = 0; part < controls.size() && part < 4; ++part) {
            const std::optional<ControlRef>& ref = controls[part].resolved;
            if (ref && ref->kind == device.Kind())
                parts[part] = device.Read(*ref->control).x >= CompositePressPoint ? 1.0f : 0.0f;
        }
        // The parts stand in the order up, down, left, right, and opposites cancel out: up, down
        // and right together give (1, 0).
        value = {parts[3] - parts[2], parts[0] - parts[1]};
        // Up and right give (1, 1), scaled to about (0.71, 0.71) so that a diagonal is no stronger
        // than a single key. Zero is left out because it has no direction to normalize.
        if (value != Vec2(0, 0)) value = glm::normalize(value);
    } else {
        const std::optional<ControlRef>& ref = controls.front().resolved;
        if (ref && ref->kind == device.Kind()) value = device.Read(*ref->control);
    }
    for (const BindingProcessor& processor : processors) value = processor.Apply(value);
    return value;
}

const ControlInfo* InputBinding::ControlOn(DeviceKind kind, const InputDevice& device) const {
    const ControlInfo* first = nullptr;
    for (const BindingControl& control : controls) {
        if (!control.resolved || control.resolved->kind != kind) continue;
        if (!first) first = control.resolved->control;
        // For a composite, a part that is down is preferred, as it contributes to the value; if
        // none is, the first control of this kind is the answer.
        if (!composite || device.Read(*control.resolved->control).x >= CompositePressPoint)
            return control.resolved->control;
    }
    return first;
}

std::string InputBinding::DisplayString() const {
    std::string text;
    for (const BindingControl& control : controls) {
        if (!control.resolved) continue;
        if (!text.empty()) text += '/';
        text += control.resolved->control->display;
    }
    return text;
}
