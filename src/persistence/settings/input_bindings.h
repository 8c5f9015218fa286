// The player's remapped controls: the binding-override text applied to the game's action asset, and
// whether a control is being remapped right now (escape and cancel wait while it is).
#pragma once

#include <string>
#include <string_view>

class InputActionAsset;

class InputBindings {
public:
    /// The game's action asset in the running engine; null without one.
    static InputActionAsset* Asset();
    /// Replaces the overrides with those of `text`; the same text as last applied changes nothing. Text
    /// that cannot be read leaves the default bindings, is warned about, and is tried again next time.
    static void Apply(std::string_view text);
    /// The asset's overrides as text; empty when there are none or there is no asset.
    static std::string Capture();
    static bool HasOverrides(const InputActionAsset* asset);
    /// Takes the asset's current overrides as applied, so that applying them again is skipped.
    static void MarkApplied() { s_applied = Capture(); }
    static const std::string& AppliedText() { return s_applied; }

    static bool RebindInProgress() { return s_rebindInProgress; }
    static void SetRebindInProgress(bool value) { s_rebindInProgress = value; }

private:
    static inline std::string s_applied;
    static inline bool s_rebindInProgress = false;
};
