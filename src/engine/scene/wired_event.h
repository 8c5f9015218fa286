// An event that content wires to operations of other components, the way an editor wires a button to
// what it does, and that code may also subscribe to.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component_registry.h"

#include <string>
#include <vector>

/// One authored call: an operation of a component type on a target object, with a fixed argument or,
/// when `passValue` is set, the value that the event carries.
struct WiredCall {
    Ref<SceneObject> target;
    std::string component;
    std::string operation;
    OperationArgument argument;
    bool passValue = false;

    /// Runs the call; false and a logged error when its target or operation is gone.
    bool Invoke(const OperationArgument* value) const;
};

/// Reads {"target": "/Menu", "component": "MainMenuController", "operation": "PickDifficulty", "argument": 0}.
bool ReadWiredCalls(const ContentValue& value, std::vector<WiredCall>& calls, LoadContext& context);

template <typename... Args>
class WiredEvent {
public:
    std::vector<WiredCall> calls;

    /// Runs the authored calls in order, then the subscribers.
    void Invoke(Args... args) const {
        if constexpr (sizeof...(Args) == 1) {
            const OperationArgument value = ToArgument(args...);
            for (const WiredCall& call : calls) call.Invoke(&value);
        } else {
            for (const WiredCall& call : calls) call.Invoke(nullptr);
        }
        _listeners.Raise(args...);
    }
    [[nodiscard]] Subscription Subscribe(typename Event<Args...>::Handler handler) {
        return _listeners.Subscribe(std::move(handler));
    }

private:
    template <typename Value>
    static OperationArgument ToArgument(const Value& value) {
        OperationArgument argument;
        if constexpr (std::is_same_v<Value, bool>) {
            argument.kind = OperationArgument::Kind::Bool;
            argument.boolValue = value;
        } else if constexpr (std::is_integral_v<Value>) {
            argument.kind = OperationArgument::Kind::Int;
            argument.intValue = value;
        } else if constexpr (std::is_floating_point_v<Value>) {
            argument.kind = OperationArgument::Kind::Float;
            argument.floatValue = value;
        } else {
            argument.kind = OperationArgument::Kind::String;
            argument.stringValue = std::string(value);
        }
        return argument;
    }

    Event<Args...> _listeners;
};

template <typename... Args>
bool ReadValue(const ContentValue& value, WiredEvent<Args...>& out, LoadContext& context) {
    return ReadWiredCalls(value, out.calls, context);
}
