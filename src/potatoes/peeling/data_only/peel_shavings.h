// Strips of peel that fall off the blade, their pool and their mesh. Authored data only.
#pragma once

#include "engine/audio/audio_clip_container.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <string>

/// One strip of peel falling off the blade, later batched into one mesh.
class PeelShaving : public Component {
public:
    enum class ShavingState : uint8_t { Falling, Settled, Swept };

    float shrinkDuration = 0;  ///< Seconds to shrink away when recycled over budget.
    Vec3 Velocity{0}, AngularVelocity{0};
    AUTHORED(PeelShaving, shrinkDuration, Velocity, AngularVelocity)
};

/// The pool, fake physics, budget and batching of shavings.
class PeelShavingManager : public Component {
public:
    static constexpr int32_t DespawnSlack = 8;

    AssetRef<Template> prefab;
    Ref<SceneObject> surfaceAudio;  ///< The surface sound database.
    Ref<SceneObject> spawnSound;    ///< A random clip player.
    float spawnSoundFullLength = 0, spawnSoundMinIntensity = 0;
    Color fleshTintColor;  ///< Of flesh offcuts.
    int32_t maxTotal = 0;  ///< The oldest shrinks away to make room.
    int32_t poolPrewarmCount = 0;
    float batchInterval = 0;  ///< Seconds.
    int32_t minSettledToBatch = 0;
    float ejectNormalSpeed = 0, ejectBladeSpeed = 0, ejectRandomSpeed = 0, ejectAngularSpeed = 0;
    float groundHeight = 0;  ///< World height of the floor plane.
    float gravity = 0, airDrag = 0;
    std::string groundSurface;  ///< A surface kind.
    float soundCooldown = 0, soundMinSpeed = 0, soundMaxSpeed = 0, soundMinDistance = 0, soundMaxDistance = 0;
    AUTHORED(PeelShavingManager, prefab, surfaceAudio, spawnSound, spawnSoundFullLength, spawnSoundMinIntensity,
             fleshTintColor, maxTotal, poolPrewarmCount, batchInterval, minSettledToBatch, ejectNormalSpeed,
             ejectBladeSpeed, ejectRandomSpeed, ejectAngularSpeed, groundHeight, gravity, airDrag, groundSurface,
             soundCooldown, soundMinSpeed, soundMaxSpeed, soundMinDistance, soundMaxDistance)
};

/// The curled strip mesh of a shaving.
namespace PeelShavingMeshBuilder {
inline constexpr float UvPerMeter = 2.5f;
inline constexpr float CurlDegreesPerMeter = 1600;
inline constexpr float TaperLength = 0.012f;   ///< Metres.
inline constexpr float SurfaceLift = 0.0025f;  ///< Metres.
}  // namespace PeelShavingMeshBuilder
