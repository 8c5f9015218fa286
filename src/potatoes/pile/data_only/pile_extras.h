// The pile's declared neighbours: buried grenades, the recovery of strays, the walkable surface, a hopper
// shaker, the sack attractor and hand-placed surface holes. Authored data only.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/locale/localized_string.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/template.h"
#include "frame/input/input_action_reference.h"

#include <string>
#include <vector>

/// A grenade buried in the pile that can be dug out, armed and thrown.
class PileBomb : public Component {
public:
    float destroyRadius = 0, scatterRadius = 0, launchSpeed = 0;
    int32_t maxPileEntries = 0;
    float charRadius = 0, charAmount = 0, shoveRadius = 0, shoveSpeed = 0, shoveUpwards = 0, lethalRadius = 0;
    Vec2 shakeRange{0};  ///< Metres: full strength within x, none beyond y.
    float shakeAmplitude = 0, shakeAngle = 0, shakeDuration = 0, shakeFrequency = 0;
    float deathFadeSeconds = 0, deathHoldSeconds = 0;
    AssetRef<Template> explosionPrefab;
    std::vector<AssetRef<AudioClip>> explosionClips;  ///< One at random per blast.
    float explosionVolume = 0, explosionMinDistance = 0, explosionMaxDistance = 0, rumbleVolume = 0;
    Vec2 rumblePitch{0};
    float pileContactRadius = 0, pileContactStep = 0, throwContactGrace = 0, fuseSeconds = 0;
    float harmlessFuseSeconds = 0;
    Ref<Transform> lever;
    Ref<AudioSource> fuseAudio;
    Vec2 fusePitch{0}, fuseVolume{0};
    AssetRef<AudioClip> armClip;
    std::vector<AssetRef<AudioClip>> bounceClips;
    float bounceMinSpeed = 0, bounceVolume = 0, ignorePlayerSeconds = 0, coverRadius = 0;
    Vec2 coverSpan{0};
    AUTHORED(PileBomb, destroyRadius, scatterRadius, launchSpeed, maxPileEntries, charRadius, charAmount, shoveRadius,
             shoveSpeed, shoveUpwards, lethalRadius, shakeRange, shakeAmplitude, shakeAngle, shakeDuration,
             shakeFrequency, deathFadeSeconds, deathHoldSeconds, explosionPrefab, explosionClips, explosionVolume,
             explosionMinDistance, explosionMaxDistance, rumbleVolume, rumblePitch, pileContactRadius, pileContactStep,
             throwContactGrace, fuseSeconds, harmlessFuseSeconds, lever, fuseAudio, fusePitch, fuseVolume, armClip,
             bounceClips, bounceMinSpeed, bounceVolume, ignorePlayerSeconds, coverRadius, coverSpan)
};

/// Buries grenades at authored spots of a new shift and sends a letter after the first blast.
class PileBombField : public Component {
public:
    AssetRef<Template> bombPrefab;
    std::vector<Ref<Transform>> spots;
    Ref<SceneObject> pileActivator;
    std::string firstBlastLetter;  ///< The content path of a letter definition.
    float letterDelay = 0, buryRadius = 0;
    AUTHORED(PileBombField, bombPrefab, spots, pileActivator, firstBlastLetter, letterDelay, buryRadius)
};

/// Sends stray raw potatoes back to the pile and stacks stray cut ones beside the channel.
class PotatoPileRecovery : public Component {
public:
    Ref<SceneObject> activator, pileRenderer;  ///< Empty: found in the scene.
    Ref<Transform> strayStackPoint;
    float strayStackRadius = 0, strayStackSpacing = 0, strayStackMaxHeight = 0;
    std::vector<float> stackCheckDelays;  ///< Seconds.
    LocalizedString recoveredNotice;      ///< {0}: how many were sent back.
    LocalizedString noneNotice;
    float cooldownSeconds = 0;
    AUTHORED(PotatoPileRecovery, activator, pileRenderer, strayStackPoint, strayStackRadius, strayStackSpacing,
             strayStackMaxHeight, stackCheckDelays, recoveredNotice, noneNotice, cooldownSeconds)
};

/// The walkable pile: a height-map collider built around the player from the store.
class PotatoPileSurface : public Component {
public:
    Ref<SceneObject> pileRenderer, activator;
    Ref<Transform> player;  ///< Empty: the main camera.
    float windowSize = 0, recenterDistance = 0, cellSize = 0, potatoRadius = 0, sinkDepth = 0;
    float minRebuildInterval = 0, walkProbeHeight = 0, underOffset = 0;
    int32_t colliderLayer = 0;
    AUTHORED(PotatoPileSurface, pileRenderer, activator, player, windowSize, recenterDistance, cellSize, potatoRadius,
             sinkDepth, minRebuildInterval, walkProbeHeight, underOffset, colliderLayer)
};

/// Shakes a hopper's renderer along a wandering circle about its rest position.
class HopperShaker : public Component {
public:
    float radius = 0;      ///< Metres.
    float frequency = 0;   ///< Turns a second.
    float randomness = 0;  ///< 0: a steady circle; 1: radius and speed wander by their full size.
    float wanderRate = 0;  ///< 1/s.
    float vertical = 0;    ///< Share of the radius that also goes up and down.
    AUTHORED(HopperShaker, radius, frequency, randomness, wanderRate, vertical)
};

/// A footprint placed by hand where the pile's ground should stay open, as the water channel keeps its
/// own open.
class PileSurfaceHole : public Component {
public:
    Vec3 center{0};  ///< Local space; its height only places the marker in an editor.
    Vec2 size{0};    ///< Metres along local x and z.
    AUTHORED(PileSurfaceHole, center, size)
};

/// The hand pull for sacks: catches a sack under the crosshair, holds it on a spring and throws it.
class PatatoSackAttractor : public Component {
public:
    static constexpr const char* HintGroupId = "attractor.sack";

    Ref<SceneObject> player;
    Ref<RigidBody> capturedScak;
    Ref<SceneObject> capturedHead;
    float captureDistance = 0;
    bool matchPotatoPullRange = false;
    float holdDistance = 0, holdYOffset = 0;
    LayerMask potatoSackMask;
    float spring = 0, damping = 0, maxAcceleration = 0;
    bool autoRipOverHopper = false;
    float autoRipDwell = 0, autoRipDepth = 0, throwSpeed = 0, throwLoft = 0, throwSpin = 0;
    InputActionReference throwActionRef;
    LocalizedString throwLabel, hopperFullLabel;  ///< {0}: potatoes queued, {1}: the queue's limit.
    InputActionReference pullActionRef;
    LocalizedString pullLabel;
    float hintScanInterval = 0;
    AUTHORED(PatatoSackAttractor, player, capturedScak, capturedHead, captureDistance, matchPotatoPullRange,
             holdDistance, holdYOffset, potatoSackMask, spring, damping, maxAcceleration, autoRipOverHopper,
             autoRipDwell, autoRipDepth, throwSpeed, throwLoft, throwSpin, throwActionRef, throwLabel, hopperFullLabel,
             pullActionRef, pullLabel, hintScanInterval)
};

/// The voxel occupancy of the pile that crust meshing would use.
namespace PileOccupancyField {
inline constexpr int32_t Apron = 2;
}
