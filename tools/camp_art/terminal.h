// The requisitions terminal of the booth: a worn steel casing on the counter, its screen lit with the
// menu of what may be issued, and a keyboard before it.
#pragma once

#include "place.h"
#include "textures.h"

namespace Terminal {
inline constexpr int ScreenSize = 512;

/// Paints the screen's glowing text, in both scripts, into the top of a square image; false when the fonts
/// are missing, so that the screen never goes out blank.
bool PaintScreen(Image& image);
/// Builds the terminal standing on a counter whose top is `counterTop` metres up, at the current placement,
/// facing +z; the casing is collided with, the screen and keys are only drawn.
void Build(Place& place, float counterTop);
}  // namespace Terminal
