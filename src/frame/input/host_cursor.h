// The game's side of the pointer. On a desktop the host captures the mouse while the player's wish holds
// and no menu is open, and frees and shows it otherwise; on a phone the pointer is never captured and
// never shown, whatever the wish.
#pragma once

#include "engine/core/event.h"

#include <functional>

class HostCursor {
public:
    /// A new wish of the player's: the phone hides the pointer at once; the desktop follows each frame.
    static void Apply(bool wish);
    /// Once a frame while a player lives: captures or frees the desktop's mouse.
    static void Follow(bool wish);
    /// Frees the desktop's mouse, when no player is left to want it.
    static void Release();
    /// Calls `reapply` whenever the window regains focus.
    static void HookFocus(std::function<void()> reapply);

private:
    static inline Subscription s_focus;
};
