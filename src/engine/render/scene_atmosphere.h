// The light and air of a scene as a component that its scene file carries: ambient, fog, sky, the sun's
// shadow and exposure.
#pragma once

#include "engine/render/light.h"
#include "engine/render/render_environment.h"
#include "engine/scene/component.h"
#include "engine/scene/field_readers.h"

/// The active scene's settings (or else the first found) are applied to every view of a frame; with none,
/// the defaults of `RenderEnvironment` are. Colours are sRGB.
class SceneAtmosphere : public Component {
public:
    Color ambientSky = RenderEnvironment{}.ambientSky;
    Color ambientEquator = RenderEnvironment{}.ambientEquator;
    Color ambientGround = RenderEnvironment{}.ambientGround;
    float ambientIntensity = 1;
    Color fogColor = RenderEnvironment{}.fogColor;
    float fogDensity = RenderEnvironment{}.fogDensity;  ///< Per metre.
    float fogStart = 0;                                 ///< Metres without fog in front of the eye.
    float fogHeightFalloff = 0;                         ///< Per metre above `fogHeight`.
    float fogHeight = 0;                                ///< Metres.
    Color skyZenith = RenderEnvironment{}.skyZenith;
    Color skyHorizon = RenderEnvironment{}.skyHorizon;
    Color skyGround = RenderEnvironment{}.skyGround;
    Color sunGlow = RenderEnvironment{}.sunGlow;
    float sunGlowSize = 8;  ///< Degrees.
    bool drawSky = true;
    Color clearColor = RenderEnvironment{}.clearColor;
    float shadowStrength = 0.85f;
    float exposure = 1;
    /// The directional light that is the sun; without one, the first live directional light is.
    Ref<Light> sun;
    AUTHORED(SceneAtmosphere, ambientSky, ambientEquator, ambientGround, ambientIntensity, fogColor, fogDensity,
             fogStart, fogHeightFalloff, fogHeight, skyZenith, skyHorizon, skyGround, sunGlow, sunGlowSize, drawSky,
             clearColor, shadowStrength, exposure, sun)

    RenderEnvironment Environment() const;
};
