// The block of uniforms that every program shares for one view, laid out as std140 (FrameBlock in
// shaders/Marvolk/Common.glsl, which must match it field for field).
#pragma once

#include "engine/core/math.h"

struct FrameUniforms {
    Mat4 viewProjection{1};
    Mat4 inverseViewProjection{1};
    Mat4 shadowMatrix{1};           ///< World to shadow-map texture coordinates and depth, 0 to 1.
    Vec4 cameraPosition{};          ///< w: seconds since start, for moving water and snow.
    Vec4 sunDirection{0, 1, 0, 0};  ///< Towards the sun; w: shadow strength.
    Vec4 sunColor{};                ///< Linear, times intensity.
    Vec4 ambientSky{}, ambientEquator{}, ambientGround{};
    Vec4 fogColor{};      ///< Linear; w: density per metre.
    Vec4 fogParams{};     ///< x: height falloff, y: fog height, z: start distance.
    Vec4 shadowParams{};  ///< x: 1 with shadows, y: one texel, z: normal offset in metres, w: soft taps.
    Vec4 skyZenith{}, skyHorizon{}, skyGround{};
    Vec4 sunGlow{};             ///< w: cosine of the glow's angular radius.
    Vec4 exposure{1, 0, 0, 0};  ///< x: exposure.
};
