// The loading overlay that holds a shift back until it is ready. While it blocks gameplay, the player's
// controls count as off, the save manager does no per-frame work and escape does nothing.
#pragma once

class ShiftLoadingOverlay {
public:
    static inline bool BlocksGameplay = false;
};
