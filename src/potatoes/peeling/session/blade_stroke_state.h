// The state of one blade's pass over a potato, in the potato's local space: where it last cut, which way
// it travels, how far it has carved, and the depth below the uncut surface that the whole pass keeps.
#pragma once

#include "engine/core/math.h"

struct BladeStrokeState {
    Vec3 LastCutLocal{0.0f};
    bool HasLastCut = false;
    Vec3 TravelDirection{0.0f};  ///< Unit direction between the last two cut points far enough apart.
    bool HasTravelDirection = false;
    float DepthReference = 0;  ///< Potato-local metres below the uncut surface.
    bool HasDepthReference = false;
    float StrokeTravel = 0;  ///< Potato-local metres carved since the pass began: drives entry and teeth.

    /// The blade lifted: the next pass may cut a new layer.
    void Reset() { *this = BladeStrokeState{}; }
};
