/*
 * Reads authored calls from content and runs them by name when an event fires. Reading checks the
 * keys, the operation and the argument kind against the component registry, and reports each
 * problem to the load context. Invoking looks the operation up in the registry again, then finds
 * the component on the target object and passes either the event's value or the authored argument.
 */
#include "engine/scene/wired_event.h"

#include "engine/core/log.h"

namespace {
// Stores the value before its kind is checked, so on false `out` already has the wanted kind and
// whatever the conversion gave.
bool ReadArgument(const ContentValue& value, OperationArgument::Kind kind, OperationArgument& out) {
    using Kind = OperationArgument::Kind;
    out.kind = kind;
    switch (kind) {
        case Kind::None: return value.IsNull();
        case Kind::Bool: out.boolValue = value.Bool(); return value.Kind() == ContentKind::Bool;
        case Kind::Int: out.intValue = value.Integer(); return value.IsInteger();
        case Kind::Float: out.floatValue = value.Number(); return value.IsNumber();
        case Kind::String: out.stringValue = value.String(); return value.IsString();
    }
    return false;
}
}  // namespace

bool WiredCall::Invoke(const OperationArgument* value) const {
    SceneObject* object = target.Get();
    const ComponentType* type = ComponentRegistry::Instance().Find(component);
    const ComponentOperation* found = nullptr;
    if (type) {
        const auto it = type->operations.find(operation);
        if (it != type->operations.end()) found = &it->second;
    }
    if (!object || !found) {
        Log::Error("A wired call to {}.{} has lost its target", component, operation);
        return false;
    }
    for (const auto& owned : object->Components()) {
        // Matches the exact type name and stops at the first hit; a second component of that type
        // on the object is not called.
        if (owned->TypeName() != component) continue;
        // The kinds must be equal, with no conversion: an Int event wired to a Float operation
        // runs with `argument` instead.
        const bool useValue = passValue && value && value->kind == found->argument;
        found->call(*owned, useValue ? *value : argument);
        return true;
    }
    Log::Error("A wired call finds no {} on '{}'", component, object->Name());
    return false;
}

bool ReadWiredCalls(const ContentValue& value, std::vector<WiredCall>& calls, LoadContext& context) {
    if (!value.IsArray()) {
        context.Error(fmt::format("expected a list of wired calls, not {}", value.Dump()));
        return false;
    }
    // Replaces earlier calls and makes every slot up front, so `call` keeps its address and index
    // even when an entry fails.
    calls.assign(value.Size(), WiredCall{});
    bool ok = true;
    for (size_t i = 0; i < value.Size(); ++i) {
        FieldScope scope(context, fmt::format("[{}]", i));
        const ContentValue entry = value.At(i);
        WiredCall& call = calls[i];
        for (const std::string& key : entry.Keys()) {
            if (key != "target" && key != "component" && key != "operation" && key != "argument" &&
                key != "passValue") {
                context.Error(fmt::format("a wired call has no key '{}'", key));
                ok = false;
            }
        }
        call.component = entry.Get("component").String();
        call.operation = entry.Get("operation").String();
        call.passValue = entry.Get("passValue").Bool();
        const ComponentType* type = ComponentRegistry::Instance().Find(call.component);
        // The empty iterator only gives both branches one type; the test below checks `type` first
        // and never compares it.
        const auto operation = type ? type->operations.find(call.operation) : decltype(type->operations.end()){};
        if (!type || operation == type->operations.end()) {
            context.Error(fmt::format("no operation {}.{} can be wired", call.component, call.operation));
            ok = false;
            continue;
        }
        const ContentValue argument = entry.Get("argument");
        if (!call.passValue && !ReadArgument(argument, operation->second.argument, call.argument)) {
            context.Error(
                fmt::format("{}.{} cannot take the argument {}", call.component, call.operation, argument.Dump()));
            ok = false;
        }
        // The read stands before `&& ok`, so a target is still read and its errors reported after
        // an earlier failure.
        ok = ReadValue(entry.Get("target"), call.target, context) && ok;
    }
    return ok;
}
