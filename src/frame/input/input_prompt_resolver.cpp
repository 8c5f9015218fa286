/*
 * Works out a prompt in two steps: the action gives its binding text for the current scheme, then
 * the glyph set may replace that text and add an icon. The ResolveKey overloads enter at the
 * second step with a key already at hand.
 */
#include "frame/input/input_prompt_resolver.h"

#include "engine/input/input_action.h"
#include "frame/input/input_glyph_set.h"
#include "frame/input/input_scheme_tracker.h"

std::string_view InputPromptResolver::ResolveScheme(std::string_view scheme) {
    return scheme == InputSchemeTracker::Touch ? InputSchemeTracker::Gamepad : scheme;
}

InputPrompt InputPromptResolver::Resolve(const InputAction* action, const InputGlyphSet* glyphs) {
    const std::string_view scheme = ResolveScheme(InputSchemeTracker::Current());
    std::optional<std::string> display;
    if (action) display = action->BindingDisplayString(scheme);
    return ResolveKey(std::move(display), scheme, glyphs);
}

InputPrompt InputPromptResolver::ResolveKey(std::optional<std::string> key, std::string_view scheme,
                                            const InputGlyphSet* glyphs) {
    // The scheme may arrive here unmapped, as from the overload below; mapping it twice changes
    // nothing.
    const InputGlyphSet::Entry* entry = glyphs && key ? glyphs->Find(ResolveScheme(scheme), *key) : nullptr;
    if (!entry) return {std::move(key), {}};
    // With "LMB" as override, "Left Button" becomes "LMB"; an empty override keeps the key.
    return {entry->overrideText.empty() ? std::move(key) : entry->overrideText, entry->sprite};
}

InputPrompt InputPromptResolver::ResolveKey(std::optional<std::string> key, const InputGlyphSet* glyphs) {
    return ResolveKey(std::move(key), InputSchemeTracker::Current(), glyphs);
}
