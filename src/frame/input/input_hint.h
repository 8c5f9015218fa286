// One row of a prompt: what the verb is called, the action whose binding shows, a key text for when the
// action yields none, and whether the verb is held or locked.
#pragma once

#include "engine/locale/localized_string.h"
#include "engine/locale/text_format.h"

#include <optional>
#include <string>
#include <vector>

class InputAction;

struct InputHint {
    InputHint(std::string label, const InputAction* action, std::string fallbackKey, bool hold = false,
              bool locked = false)
        : _label(std::move(label)), Action(action), FallbackKey(std::move(fallbackKey)), Hold(hold), Locked(locked) {}
    InputHint(LocalizedString label, const InputAction* action, std::string fallbackKey, bool hold = false,
              bool locked = false)
        : _labelSource(std::move(label)),
          Action(action),
          FallbackKey(std::move(fallbackKey)),
          Hold(hold),
          Locked(locked) {}
    InputHint(LocalizedString label, std::vector<FormatArg> args, const InputAction* action, std::string fallbackKey,
              bool hold = false, bool locked = false)
        : _labelSource(std::move(label)),
          _labelArgs(std::move(args)),
          Action(action),
          FallbackKey(std::move(fallbackKey)),
          Hold(hold),
          Locked(locked) {}
    static InputHint Format(LocalizedString label, std::vector<FormatArg> args, const InputAction* action,
                            std::string fallbackKey, bool hold, bool locked) {
        return {std::move(label), std::move(args), action, std::move(fallbackKey), hold, locked};
    }

    /// The plain label, or the localised one in the selected language; empty when that is missing.
    std::string Label() const;

private:
    std::string _label;
    std::optional<LocalizedString> _labelSource;
    std::vector<FormatArg> _labelArgs;

public:
    const InputAction* Action = nullptr;
    std::string FallbackKey;
    bool Hold = false;
    bool Locked = false;
};
