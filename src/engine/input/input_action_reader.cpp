/*
 * Builds an action asset from JSON text, checking names and types on the way. ReadInputActions()
 * parses the text and walks down through maps, actions, bindings and processors with the help of
 * the functions above it. They report a fault by throwing ContentError with a message that begins
 * with the place, which grows more exact on the way down. ReadInputActions() catches it, logs it
 * and returns null, and the half-built asset is destroyed with its unique_ptr.
 */
#include "engine/input/input_action_reader.h"

#include "engine/core/log.h"
#include "engine/input/control_scheme.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace {
using Json = nlohmann::json;

/// A fault in the file, with where it lies.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Refusing unknown fields matters because the known ones are mostly optional: a misspelt
// "processors" would otherwise load as a binding without processors.
void RequireKnownFields(const Json& object, std::initializer_list<std::string_view> known, std::string_view where) {
    if (!object.is_object()) throw ContentError(fmt::format("{}: expected an object", where));
    for (const auto& [key, value] : object.items())
        if (std::find(known.begin(), known.end(), key) == known.end())
            throw ContentError(fmt::format("{}: unknown field '{}'", where, key));
}

// An absent field gives `fallback`, but one that is present and does not convert to T is an error.
// The library's exception becomes a ContentError here because ReadInputActions() catches only that
// type.
template <typename T>
T Field(const Json& object, const char* name, std::string_view where, T fallback) {
    const auto found = object.find(name);
    if (found == object.end()) return fallback;
    try {
        return found->get<T>();
    } catch (const Json::exception&) {
        throw ContentError(fmt::format("{}: field '{}' has the wrong type", where, name));
    }
}

BindingControl Control(const std::string& path, std::string_view where) {
    BindingControl control{path};
    // An empty path passes, since Resolve() counts it as unbound and not as a failure.
    if (!control.Resolve()) throw ContentError(fmt::format("{}: unknown control '{}'", where, path));
    return control;
}

BindingProcessor Processor(const Json& json, std::string_view where) {
    RequireKnownFields(json, {"type", "min", "max", "x", "y"}, where);
    const std::string type = Field<std::string>(json, "type", where, "");
    if (type == "deadzone")
        return {BindingProcessor::Type::Deadzone, Field(json, "min", where, 0.0f), Field(json, "max", where, 1.0f)};
    if (type == "scale")
        return {BindingProcessor::Type::Scale, 0, 1, {Field(json, "x", where, 1.0f), Field(json, "y", where, 1.0f)}};
    // Stored as a scale of -1 on the axes marked true: with only "y" true the factor is (1, -1),
    // so (0.5, 0.25) becomes (0.5, -0.25).
    if (type == "invert") {
        const auto sign = [&](const char* axis) { return Field(json, axis, where, false) ? -1.0f : 1.0f; };
        return {BindingProcessor::Type::Scale, 0, 1, {sign("x"), sign("y")}};
    }
    throw ContentError(fmt::format("{}: unknown processor '{}'", where, type));
}

InputBinding Binding(const Json& json, std::string_view where) {
    RequireKnownFields(json, {"path", "composite", "groups", "processors"}, where);
    InputBinding binding;
    binding.groups = Field(json, "groups", where, std::vector<std::string>{});
    // Groups are matched by exact name later, so a misspelt one would load and then match nothing.
    for (const std::string& group : binding.groups)
        if (!ControlScheme::IsKnown(group)) throw ContentError(fmt::format("{}: unknown group '{}'", where, group));
    // File order is kept because Read() applies the processors in sequence, and a scale before a
    // deadzone gives another result than one after it.
    for (const Json& processor : Field(json, "processors", where, Json::array())) {
        binding.processors.push_back(Processor(processor, where));
    }
    if (json.contains("composite")) {
        const Json& parts = json["composite"];
        RequireKnownFields(parts, {"up", "down", "left", "right"}, where);
        binding.composite = true;
        // Read() tells the parts apart by position alone, so a part absent from the file still
        // takes its place, as an unbound control.
        for (std::string_view part : InputBinding::CompositeParts)
            binding.controls.push_back(Control(Field<std::string>(parts, std::string(part).c_str(), where, ""), where));
    } else {
        binding.controls.push_back(Control(Field<std::string>(json, "path", where, ""), where));
    }
    // Control() has already resolved each path; this pass also gathers the device kinds that the
    // binding covers.
    binding.Resolve();
    return binding;
}

ActionType Type(const std::string& name, std::string_view where) {
    if (name == "button") return ActionType::Button;
    if (name == "value") return ActionType::Value;
    if (name == "vector2") return ActionType::Vector2;
    throw ContentError(fmt::format("{}: unknown action type '{}'", where, name));
}

void ReadMap(InputActionMap& map, const Json& json, std::string_view source) {
    for (const Json& action : Field(json, "actions", fmt::format("{}: {}", source, map.Name()), Json::array())) {
        // Read ahead of the field check so that `where` can name the action. find() on a value
        // that is not an object finds nothing, so such an entry gets an empty name here and is
        // refused by the check.
        const std::string name = Field<std::string>(action, "name", source, "");
        const std::string where = fmt::format("{}: {}/{}", source, map.Name(), name);
        RequireKnownFields(action, {"name", "type", "bindings"}, where);
        // Actions join the map one by one, so FindAction() sees those read before this one and
        // catches a repeated name.
        if (name.empty() || map.FindAction(name)) throw ContentError(where + ": missing or repeated action name");
        std::vector<InputBinding> bindings;
        // The number in the message counts from 1: with two bindings already in the list, a fault
        // in the next is reported as binding 3.
        for (const Json& binding : Field(action, "bindings", where, Json::array()))
            bindings.push_back(Binding(binding, fmt::format("{} binding {}", where, bindings.size() + 1)));
        map.AddAction(name, Type(Field<std::string>(action, "type", where, "button"), where), std::move(bindings));
    }
}
}  // namespace

std::unique_ptr<InputActionAsset> ReadInputActions(InputSystem& system, std::string_view json,
                                                   std::string_view source) {
    // The last argument turns the parser's exceptions off; malformed text comes back as a
    // discarded value, which is reported below like any other fault.
    const Json root = Json::parse(json, nullptr, false);
    try {
        if (root.is_discarded()) throw ContentError(fmt::format("{}: not JSON", source));
        RequireKnownFields(root, {"name", "maps"}, source);
        auto asset = std::make_unique<InputActionAsset>(system, Field<std::string>(root, "name", source, ""));
        for (const Json& map : Field(root, "maps", source, Json::array())) {
            const std::string name = Field<std::string>(map, "name", source, "");
            RequireKnownFields(map, {"name", "actions"}, fmt::format("{}: map {}", source, name));
            if (name.empty() || asset->FindMap(name))
                throw ContentError(fmt::format("{}: missing or repeated map name", source));
            // The map joins the asset before it is filled, because its actions hold a reference to
            // it.
            ReadMap(asset->AddMap(name), map, source);
        }
        return asset;
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
}
