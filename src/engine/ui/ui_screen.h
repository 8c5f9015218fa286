// What the user interface knows of the screen: its size in pixels, its density and its safe area,
// kept up to date by the host (a phone insets the safe area for its notch).
#pragma once

#include "engine/ui/ui_rect.h"

class UiScreen {
public:
    static IVec2 Size() { return s_size; }
    /// Dots per inch; 0 when the screen does not say.
    static float Dpi() { return s_dpi; }
    /// The part of the screen clear of notches and rounded corners, in pixels from the bottom left.
    static UiRect SafeArea() {
        return s_safeArea.width > 0 ? s_safeArea : UiRect{0, 0, float(s_size.x), float(s_size.y)};
    }

    static void Set(IVec2 size, float dpi, const UiRect& safeArea) {
        s_size = size;
        s_dpi = dpi;
        s_safeArea = safeArea;
    }

private:
    static inline IVec2 s_size{1280, 720};
    static inline float s_dpi = 0;
    static inline UiRect s_safeArea{};
};
