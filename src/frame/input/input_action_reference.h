// A reference to an input action by its path in the game's bindings, "Player/Interact", as content
// names it.
#pragma once

#include "engine/scene/field_kind.h"
#include "engine/scene/field_readers.h"

#include <string>

class InputAction;

struct InputActionReference {
    /// The name of the bindings asset that the game loads.
    static constexpr const char* GameActions = "Marvolk";

    std::string path;  ///< "Map/Action"; empty: no action.

    bool IsSet() const { return !path.empty(); }
    /// The action in the game's bindings of the running engine; null when unset, or when there is no
    /// such action or no engine.
    InputAction* Resolve() const;
};

template <>
struct FieldKindOf<InputActionReference> {
    static constexpr FieldKind Value = FieldKind::Path;
};

/// "Player/Interact", null or "" for none; the action must exist in the game's bindings.
bool ReadValue(const ContentValue& value, InputActionReference& out, LoadContext& context);
