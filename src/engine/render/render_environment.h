// Light and air that a scene sets for every view: ambient, fog, sky, and the shadow's reach.
#pragma once

#include "engine/core/math.h"

/// Colours are sRGB, as authored.
struct RenderEnvironment {
    /// Ambient light from above, from the horizon and from below, blended by a surface's facing.
    Color ambientSky{0.36f, 0.42f, 0.55f, 1};
    Color ambientEquator{0.30f, 0.31f, 0.34f, 1};
    Color ambientGround{0.16f, 0.15f, 0.14f, 1};
    float ambientIntensity = 1;

    /// Exponential fog: a view ray keeps exp(-density × metres) of what is behind it.
    Color fogColor{0.47f, 0.53f, 0.64f, 1};
    float fogDensity = 0.02f;
    float fogStart = 0;          ///< Metres without fog in front of the eye.
    float fogHeightFalloff = 0;  ///< Per metre above `fogHeight`; 0 keeps the fog even with height.
    float fogHeight = 0;

    /// The sky dome: colours at the zenith, at the horizon and below it, and the glow around the sun.
    Color skyZenith{0.16f, 0.23f, 0.39f, 1};
    Color skyHorizon{0.58f, 0.56f, 0.62f, 1};
    Color skyGround{0.28f, 0.30f, 0.34f, 1};
    Color sunGlow{1.0f, 0.62f, 0.38f, 1};
    float sunGlowSize = 8;  ///< Degrees.
    bool drawSky = true;
    Color clearColor{0.2f, 0.2f, 0.22f, 1};  ///< Behind everything when no sky is drawn.

    float shadowStrength = 0.85f;  ///< 1: shadowed places get no sunlight at all.
    float exposure = 1;
};
