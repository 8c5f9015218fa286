// Authored data only: the collision sound of a body by surface. It may sit on bodies in the camp; it
// plays nothing.
#pragma once

#include "engine/scene/component.h"
#include "presentation/sound/data_only/surface_audio_database.h"

class PhysicsAudioEmitter : public Component {
public:
    AssetRef<SurfaceAudioDatabase> surfaceAudio;
    float minSpeed = 0.8f, maxSpeed = 9;      ///< Metres a second, mapped to intensity 0 to 1.
    float extraCooldown = 0.02f;              ///< Seconds.
    float minDistance = 1, maxDistance = 12;  ///< Metres.
    float inWaterVolume = 0;
    AUTHORED(PhysicsAudioEmitter, surfaceAudio, minSpeed, maxSpeed, extraCooldown, minDistance, maxDistance,
             inWaterVolume)
};
