// The text of binding overrides: {"overrides": [{"action": "Player/Jump", "binding": "<Keyboard>/space",
// "path": "<Keyboard>/j"}]}, where "binding" is the path the asset gives and "path" the player's.
#include "engine/input/input_action_asset.h"

#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::json;

// Compares with the asset's own path, not the override, so a control is still found after the
// player has rebound it. The result points into the action's bindings.
BindingControl* FindControl(InputAction& action, std::string_view bindingPath) {
    for (InputBinding& binding : action.Bindings())
        for (BindingControl& control : binding.controls)
            if (control.path == bindingPath) return &control;
    return nullptr;
}

// Null when the field is missing or is not a string; otherwise a pointer into `entry`, valid as
// long as the parsed document lives.
const std::string* StringField(const Json& entry, const char* name) {
    const auto found = entry.find(name);
    return found != entry.end() && found->is_string() ? found->get_ptr<const std::string*>() : nullptr;
}
}  // namespace

// Lists only controls that have an override, and gives an empty string when there are none. An
// override whose path is empty is still an override and is written.
std::string InputActionAsset::SaveOverrides() const {
    Json list = Json::array();
    for (const auto& map : _maps)
        for (const auto& action : map->Actions())
            for (const InputBinding& binding : action->Bindings())
                for (const BindingControl& control : binding.controls)
                    if (control.overridePath)
                        list.push_back({{"action", map->Name() + "/" + action->Name()},
                                        {"binding", control.path},
                                        {"path", *control.overridePath}});
    return list.empty() ? std::string() : Json{{"overrides", list}}.dump();
}

// Works in two passes: every entry is checked first, and overrides are set only when all are good,
// so a failure changes nothing. Returns an empty string on success. Overrides the text does not
// mention stay as they are.
std::string InputActionAsset::LoadOverrides(std::string_view text) {
    // The false makes bad text yield a discarded value instead of an exception.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) return "the text is not JSON";
    if (!root.is_object() || !root.contains("overrides") || !root["overrides"].is_array())
        return "the text has no list of overrides";
    std::vector<std::pair<BindingControl*, std::string>> found;
    for (const Json& entry : root["overrides"]) {
        const std::string* actionPath = entry.is_object() ? StringField(entry, "action") : nullptr;
        const std::string* bindingPath = actionPath ? StringField(entry, "binding") : nullptr;
        // Each lookup runs only if the one before succeeded, so the single test below covers a
        // non-object entry and all three fields.
        const std::string* path = bindingPath ? StringField(entry, "path") : nullptr;
        if (!path) return "an override lacks its action, binding or path";
        InputAction* action = FindAction(*actionPath);
        if (!action) return fmt::format("there is no action '{}'", *actionPath);
        BindingControl* control = FindControl(*action, *bindingPath);
        if (!control) return fmt::format("'{}' has no binding '{}'", *actionPath, *bindingPath);
        // An empty path skips the parse and is accepted as an override.
        if (!path->empty() && !ParseControlPath(*path)) return fmt::format("there is no control '{}'", *path);
        found.emplace_back(control, *path);
    }
    for (auto& [control, path] : found) control->overridePath = std::move(path);
    RefreshMaps();
    return {};
}
