/*
 * Copies a light's settings and its owner's current pose into a LightData, whose room keeps its
 * default.
 */
#include "engine/render/light.h"

LightData Light::Data() const {
    LightData data;
    data.type = type;
    data.position = Owner().Position();
    data.direction = Owner().Forward();
    data.color = color;
    data.intensity = intensity;
    data.range = range;
    data.spotAngle = spotAngle;
    data.castsShadows = castShadows;
    return data;
}
