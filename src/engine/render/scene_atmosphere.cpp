/*
 * Copies the authored fields by value into a new RenderEnvironment, so a later edit shows only
 * after another call; `sun` is not among them, and SceneRenderer::ApplySettings reads it from the
 * component itself.
 */
#include "engine/render/scene_atmosphere.h"

RenderEnvironment SceneAtmosphere::Environment() const {
    RenderEnvironment e;
    e.ambientSky = ambientSky, e.ambientEquator = ambientEquator, e.ambientGround = ambientGround;
    e.ambientIntensity = ambientIntensity;
    e.fogColor = fogColor, e.fogDensity = fogDensity, e.fogStart = fogStart;
    e.fogHeightFalloff = fogHeightFalloff, e.fogHeight = fogHeight;
    e.skyZenith = skyZenith, e.skyHorizon = skyHorizon, e.skyGround = skyGround;
    e.sunGlow = sunGlow, e.sunGlowSize = sunGlowSize;
    e.drawSky = drawSky, e.clearColor = clearColor;
    e.shadowStrength = shadowStrength, e.exposure = exposure;
    return e;
}
