// The component types that content may name, each with its authored fields and the operations that a
// wired event may call. Each area of the game adds its types in one explicit list.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/field_kind.h"
#include "engine/scene/field_readers.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The argument that a wired call passes: none, or one value of these kinds.
struct OperationArgument {
    enum class Kind : uint8_t { None, Bool, Int, Float, String } kind = Kind::None;
    bool boolValue = false;
    int64_t intValue = 0;
    double floatValue = 0;
    std::string stringValue;
};

struct ComponentOperation {
    OperationArgument::Kind argument = OperationArgument::Kind::None;
    std::function<void(Component&, const OperationArgument&)> call;
};

struct ComponentType {
    std::string name;
    std::unique_ptr<Component> (*create)() = nullptr;  ///< Null for an abstract type.
    bool (*readFields)(Component&, const ContentValue&, LoadContext&) = nullptr;
    std::vector<FieldDescription> fields;  ///< In declaration order, the base's first.
    std::map<std::string, ComponentOperation, std::less<>> operations;
    bool declared = false;  ///< Carries authored data only: content makes it, and it does nothing.
};

class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    template <typename T>
    class Adder {
    public:
        explicit Adder(ComponentType& type) : _type(type) {}
        /// Lets a wired event call `method` by name, with no argument or one of bool, int, float or string.
        template <typename Method>
        Adder& Operation(std::string name, Method method);
        ComponentType& Type() { return _type; }

    private:
        ComponentType& _type;
    };

    template <typename T>
    Adder<T> Add();
    /// A type that carries authored data and has no behaviour in this build: content makes it and sets
    /// its fields, and it stays inert.
    template <typename T>
    Adder<T> Declare();
    const ComponentType* Find(std::string_view name) const;
    const std::map<std::string, ComponentType, std::less<>>& Types() const { return _types; }

private:
    ComponentType& Insert(std::string_view name, std::unique_ptr<Component> (*create)(),
                          bool (*readFields)(Component&, const ContentValue&, LoadContext&), const FieldTable& fields);
    std::map<std::string, ComponentType, std::less<>> _types;
};

namespace detail {
template <typename T, typename Value>
ComponentOperation Bind(OperationArgument::Kind kind, void (*call)(T&, const OperationArgument&, Value), Value method) {
    return {kind, [call, method](Component& c, const OperationArgument& a) { call(static_cast<T&>(c), a, method); }};
}

template <typename T, typename C>
ComponentOperation MakeOperation(void (C::*method)()) {
    return Bind<T>(
        OperationArgument::Kind::None, +[](T& t, const OperationArgument&, decltype(method) m) { (t.*m)(); }, method);
}
template <typename T, typename C>
ComponentOperation MakeOperation(void (C::*method)(bool)) {
    return Bind<T>(
        OperationArgument::Kind::Bool,
        +[](T& t, const OperationArgument& a, decltype(method) m) { (t.*m)(a.boolValue); }, method);
}
template <typename T, typename C>
ComponentOperation MakeOperation(void (C::*method)(int)) {
    return Bind<T>(
        OperationArgument::Kind::Int,
        +[](T& t, const OperationArgument& a, decltype(method) m) { (t.*m)(static_cast<int>(a.intValue)); }, method);
}
template <typename T, typename C>
ComponentOperation MakeOperation(void (C::*method)(float)) {
    return Bind<T>(
        OperationArgument::Kind::Float,
        +[](T& t, const OperationArgument& a, decltype(method) m) { (t.*m)(static_cast<float>(a.floatValue)); },
        method);
}
template <typename T, typename C>
ComponentOperation MakeOperation(void (C::*method)(const std::string&)) {
    return Bind<T>(
        OperationArgument::Kind::String,
        +[](T& t, const OperationArgument& a, decltype(method) m) { (t.*m)(a.stringValue); }, method);
}
}  // namespace detail

namespace detail {
template <typename T>
std::unique_ptr<Component> CreateComponent() {
    return std::make_unique<T>();
}

template <typename T>
bool ReadComponentFields(Component& component, const ContentValue& value, LoadContext& context) {
    return FieldsOf<T>().Read(value, &static_cast<T&>(component), &component, context);
}
}  // namespace detail

template <typename T>
ComponentRegistry::Adder<T> ComponentRegistry::Add() {
    std::unique_ptr<Component> (*create)() = nullptr;
    if constexpr (!std::is_abstract_v<T>) create = &detail::CreateComponent<T>;
    return Adder<T>(Insert(T::StaticTypeName(), create, &detail::ReadComponentFields<T>, FieldsOf<T>()));
}

template <typename T>
ComponentRegistry::Adder<T> ComponentRegistry::Declare() {
    Adder<T> adder = Add<T>();
    adder.Type().declared = true;
    return adder;
}

template <typename T>
template <typename Method>
ComponentRegistry::Adder<T>& ComponentRegistry::Adder<T>::Operation(std::string name, Method method) {
    _type.operations[std::move(name)] = detail::MakeOperation<T>(method);
    return *this;
}
