// One row of a prompt: a label, the action whose binding it shows, and how to show it.
#pragma once

#include <string>

class InputAction;

struct InputHint {
    std::string Label;                    ///< Rows with an empty label are not shown.
    const InputAction* Action = nullptr;  ///< The action whose binding the row shows.
    std::string FallbackKey;              ///< Shown when the action yields neither text nor icon.
    bool Hold = false;                    ///< The verb is a hold: the row shows a hold tag.
    bool Locked = false;                  ///< The verb is unavailable: the row is dimmed.

    friend bool operator==(const InputHint&, const InputHint&) = default;
};
