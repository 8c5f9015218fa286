// A binding ties an action to one control, or to four keys that make a 2D vector, on every device of
// the control's kind.
#pragma once

#include "engine/core/math.h"
#include "engine/input/device_layout.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class InputDevice;

/// A change a binding makes to its control's value, in order.
struct BindingProcessor {
    enum class Type : uint8_t {
        Deadzone,  ///< lengths below `min` read 0, above `max` read 1, and those between are stretched
        Scale,     ///< multiplies by `factor`; an inverted axis has a factor of -1
    };
    Type type = Type::Scale;
    float min = 0, max = 1;
    Vec2 factor{1, 1};

    Vec2 Apply(Vec2 value) const;
};

/// One control path of a binding, and the path that overrides it, if any.
struct BindingControl {
    std::string path;
    std::optional<std::string> overridePath;  ///< empty text unbinds the control
    std::optional<ControlRef> resolved;       ///< the control of the path in force; none when unbound

    const std::string& EffectivePath() const { return overridePath ? *overridePath : path; }
    /// Resolves the path in force; false when it names no control.
    bool Resolve();
};

class InputBinding {
public:
    /// Part names of a composite, in the order of `controls`.
    static constexpr std::string_view CompositeParts[4] = {"up", "down", "left", "right"};

    std::vector<std::string> groups;  ///< binding groups, such as "Keyboard&Mouse" and "Gamepad"
    std::vector<BindingProcessor> processors;
    bool composite = false;                ///< four keys, up, down, left, right, with diagonals normalised
    std::vector<BindingControl> controls;  ///< one, or the four parts of a composite
    bool admitted = true;                  ///< whether the map's binding mask lets it answer

    bool InGroup(std::string_view group) const;
    /// Whether a control of the binding is on a device of `kind`.
    bool Reads(DeviceKind kind) const { return (_kinds >> static_cast<unsigned>(kind)) & 1u; }
    /// The binding's value on `device`, after its processors.
    Vec2 Read(const InputDevice& device) const;
    /// The control of this binding that drives the value on a device of `kind`.
    const ControlInfo* ControlOn(DeviceKind kind, const InputDevice& device) const;
    /// "Space", "Left Button", or "W/S/A/D" for a composite; empty when unbound.
    std::string DisplayString() const;
    /// Resolves every control after a load or an override; false when a path names no control.
    bool Resolve();

private:
    uint8_t _kinds = 0;
};
