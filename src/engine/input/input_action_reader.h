// Reading an action asset from the JSON of a bindings file.
#pragma once

#include "engine/input/input_action_asset.h"

#include <memory>
#include <string_view>

class InputSystem;

/// The asset that `json` describes; `source` names the file in messages. Text that is not an asset,
/// an unknown field, type, binding group or control path: one error naming the file, the action and
/// the field, and nothing.
std::unique_ptr<InputActionAsset> ReadInputActions(InputSystem& system, std::string_view json, std::string_view source);
