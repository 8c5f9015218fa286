#include "persistence/settings/input_bindings.h"

#include "engine/host/engine.h"
#include "engine/input/input_action_asset.h"
#include "frame/input/input_action_reference.h"

InputActionAsset* InputBindings::Asset() {
    return Engine::Exists() ? Engine::Current().Input().FindAsset(InputActionReference::GameActions) : nullptr;
}

void InputBindings::Apply(std::string_view text) {
    InputActionAsset* asset = Asset();
    if (!asset || text == s_applied) return;
    // The asset removes every override first and, when the text cannot be read, warns and keeps none.
    s_applied = asset->ApplyOverrides(text) ? std::string(text) : std::string();
}

std::string InputBindings::Capture() {
    const InputActionAsset* asset = Asset();
    return HasOverrides(asset) ? asset->SaveOverrides() : std::string();
}

bool InputBindings::HasOverrides(const InputActionAsset* asset) { return asset && asset->HasOverrides(); }
