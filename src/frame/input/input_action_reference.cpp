/*
 * Looks input actions up by path in the GameActions asset, afresh on each Resolve instead of
 * keeping a pointer, and checks paths as content is read.
 */
#include "frame/input/input_action_reference.h"

#include "engine/host/engine.h"
#include "engine/input/input_system.h"

namespace {
InputActionAsset* GameAsset() {
    if (!Engine::Exists()) return nullptr;
    return Engine::Current().Input().FindAsset(InputActionReference::GameActions);
}
}  // namespace

InputAction* InputActionReference::Resolve() const {
    if (path.empty()) return nullptr;
    InputActionAsset* asset = GameAsset();
    return asset ? asset->FindAction(path) : nullptr;
}

bool ReadValue(const ContentValue& value, InputActionReference& out, LoadContext& context) {
    if (value.IsNull()) {
        out.path.clear();
        return true;
    }
    if (!value.IsString()) {
        context.Error(fmt::format("expected the path of an input action, not {}", value.KindName()));
        return false;
    }
    InputActionReference read{value.String()};
    // Without an engine or its bindings asset the path cannot be checked, so it is accepted as it
    // stands.
    if (read.IsSet() && GameAsset() && !read.Resolve()) {
        context.Error(fmt::format("there is no input action '{}'", read.path));
        return false;
    }
    // Written only after the checks, so a failed read leaves the caller's earlier path in place.
    out = std::move(read);
    return true;
}
