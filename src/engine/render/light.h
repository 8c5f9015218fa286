// A light on a scene object: the sun (directional, with the shadow), a lamp (point) or a cone (spot).
#pragma once

#include "engine/render/light_data.h"
#include "engine/scene/component.h"
#include "engine/scene/field_readers.h"

ENUM_NAMES(LightType, Directional, Point, Spot)

/// Live lights are added in every frame; baked ones have their light painted into vertex colours and
/// lightmaps already, so the renderer leaves them out.
enum class LightMode { Live, Baked };
ENUM_NAMES(LightMode, Live, Baked)

/// Shines along its object's +z (directional and spot) from the object's position (point and spot).
class Light : public Component {
public:
    LightType type = LightType::Point;
    Color color{1, 1, 1, 1};  ///< sRGB.
    float intensity = 1;
    float range = 10;         ///< Metres.
    float spotAngle = 60;     ///< Full cone, degrees.
    bool castShadows = true;  ///< Only the sun casts shadows.
    LightMode mode = LightMode::Live;
    AUTHORED(Light, type, color, intensity, range, spotAngle, castShadows, mode)

    /// The light as the renderer takes it, posed by its object now.
    LightData Data() const;
};
