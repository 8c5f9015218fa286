// Lights as the renderer takes them for a view.
#pragma once

#include "engine/core/math.h"

enum class LightType { Directional, Point, Spot };

/// A light in world space. The first directional light of a view is its sun (or moon) and the only one
/// that casts shadows; point and spot lights are added per pixel, the nearest ones first up to the
/// quality level's limit, each to what stands in its reach in its own room.
struct LightData {
    LightType type = LightType::Point;
    Vec3 position{};
    Vec3 direction{0, -1, 0};  ///< Where the light shines, for directional and spot lights.
    Color color{1, 1, 1, 1};   ///< sRGB, as authored.
    float intensity = 1;
    float range = 10;      ///< Metres; the light fades to nothing there.
    float spotAngle = 60;  ///< Full cone angle, degrees.
    bool castsShadows = true;
    int room = -1;  ///< The room it lights, as the draw list's rooms count them; -1: any room.
};
