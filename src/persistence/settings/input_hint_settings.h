// Whether the standing input hints show.
#pragma once

#include "engine/core/event.h"

// Holds one shared on/off flag, on at start, and raises its event after storing, only when the
// value really flips.
class InputHintSettings {
public:
    static bool Enabled() { return s_enabled; }
    static void SetEnabled(bool value) {
        if (value == s_enabled) return;
        s_enabled = value;
        s_changed.Raise(value);
    }
    static Event<bool>& Changed() { return s_changed; }

private:
    static inline bool s_enabled = true;
    static inline Event<bool> s_changed;
};
