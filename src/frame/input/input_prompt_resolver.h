// How an action, or a bare key text, is shown for the current control scheme: a text and an icon.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class InputAction;
class InputGlyphSet;

/// What a prompt shows for a key. No text at all (not even an empty one) asks for the fallback key.
struct InputPrompt {
    std::optional<std::string> text;
    std::string sprite;  ///< The icon's name; empty: none.
};

class InputPromptResolver {
public:
    /// Touch prompts use the gamepad's bindings and glyphs.
    static std::string_view ResolveScheme(std::string_view scheme);
    /// The binding of `action` in the group of the current scheme; no text without an action.
    static InputPrompt Resolve(const InputAction* action, const InputGlyphSet* glyphs);
    static InputPrompt ResolveKey(std::optional<std::string> key, std::string_view scheme, const InputGlyphSet* glyphs);
    static InputPrompt ResolveKey(std::optional<std::string> key, const InputGlyphSet* glyphs);
};
