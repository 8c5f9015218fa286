// The potato family's declared pieces: eye buds, debris and shatter pieces, jammed, taped and dropped
// potatoes carrying items, squeeze volumes, the bench's catapult and pile containment. Authored data only.
#pragma once

#include "engine/audio/audio_clip_container.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

/// Sprouting eye buds on the skin that pop when peeled near them.
class PotatoEyes : public Component {
public:
    static constexpr int32_t ClusterMax = 3;
    static constexpr float UndermineEpsilon = 0.0015f;
    static constexpr float UnderminePollInterval = 0.15f;  ///< Seconds.
    static constexpr int32_t BudMeshVariants = 8;
    static constexpr int32_t TipGradientVariants = 3;

    struct Config {
        int32_t CountMin = 0, CountMax = 0;
        float Size = 0, SizeVariance = 0;
        AssetRef<::Material> Material;
        std::vector<AssetRef<AudioClipContainer>> PopSounds;
        float PopSpeed = 0;
    };
    struct Bud {
        Ref<Transform> Root;
        Vec3 LocalAnchor{0}, LocalNormal{0};
    };
    AUTHORED(PotatoEyes)
};

/// A popped bud falling to the ground, settling and shrinking away.
class PotatoEyeDebris : public Component {
public:
    static constexpr float Gravity = 9.81f;  ///< m/s².
    static constexpr float AirDrag = 0.6f;
    static constexpr float FallbackGroundY = 0.1f;  ///< Metres.
    static constexpr float SettleHold = 4;          ///< Seconds.
    static constexpr float ShrinkDuration = 0.4f;   ///< Seconds.
    AUTHORED(PotatoEyeDebris)
};

/// A fragment of a shattered potato that holds, melts and drifts.
class PotatoShatterPiece : public Component {
public:
    static constexpr float WanderFrequency = 0.7f;
    static constexpr float MeltDuringHold = 0.7f;
    AUTHORED(PotatoShatterPiece)
};

/// A jammed potato carrying a hidden item.
class JammedPotato : public Component {
public:
    AUTHORED(JammedPotato)
};

/// A potato taped down, carrying a hidden item, freed while crouching.
class TapedPotato : public Component {
public:
    AUTHORED(TapedPotato)
};

/// A supply-drop potato that lands under an objective marker and carries a hidden item.
class SupplyDropPotato : public Component {
public:
    static constexpr int32_t Priority = 40;
    AUTHORED(SupplyDropPotato)
};

enum class PotatoSqueezeMode : uint8_t { Vertex, Scale };
ENUM_NAMES(PotatoSqueezeMode, Vertex, Scale)

/// Squeezes potatoes passing through a machine's throat.
class PotatoSqueezeVolume : public Component {
public:
    static constexpr float ActivityGrace = 0.25f;  ///< Seconds.

    PotatoSqueezeMode mode = PotatoSqueezeMode::Vertex;
    Ref<BoxCollider> box;     ///< Only its measures are read; empty: `center` and `size`.
    Vec3 center{0}, size{0};  ///< Local metres; local +z is the flow.
    float fitMargin = 0;      ///< How much thinner than the box a potato passes; 1 = an exact fit.
    float strength = 0;       ///< Vertex mode: 0 off to 1 full.
    bool alwaysOn = false;    ///< Off: only while the machine pulls.
    float throatLength = 0, stretchLength = 0, lateralRange = 0, falloff = 0;  ///< Metres.
    float maxStretch = 0;                                                      ///< Along the flow; 1 = none.
    AUTHORED(PotatoSqueezeVolume, mode, box, center, size, fitMargin, strength, alwaysOn, throatLength, stretchLength,
             lateralRange, falloff, maxStretch)
};

/// A catapult arm at a bench that throws resting clean potatoes to a landing point.
class PotatoThrower : public Component {
public:
    enum class Phase : uint8_t { Idle, Loading, Swing, Return, Cooldown };

    Ref<SceneObject> station;  ///< Empty: the workstation of a parent.
    Ref<Transform> arm, spoon, seatPoint, landingPoint;
    Ref<SceneObject> visualRoot;    ///< Hidden while locked.
    int32_t requiredTableTier = 0;  ///< The table-tier level from which it is shown.
    float pollInterval = 0;         ///< Seconds between scans.
    float restSpeed = 0;            ///< m/s a candidate must be below.
    float acceptSlack = 0;          ///< Accepted at the peel threshold less this.
    float fallbackThreshold = 0;
    float loadDuration = 0, loadArcHeight = 0, seatHeight = 0;
    Vec3 swingAxis{0};                     ///< Arm local.
    float releaseAngle = 0, endAngle = 0;  ///< Degrees.
    float swingDuration = 0, returnDuration = 0, cooldown = 0, flightDuration = 0;
    float landingScatter = 0;
    float throwDistance = 0;  ///< Metres along -x when there is no landing point.
    float releaseSpin = 0;    ///< Radians a second.
    AssetRef<AudioClipContainer> loadSound, launchSound;
    AUTHORED(PotatoThrower, station, arm, spoon, seatPoint, landingPoint, visualRoot, requiredTableTier, pollInterval,
             restSpeed, acceptSlack, fallbackThreshold, loadDuration, loadArcHeight, seatHeight, swingAxis,
             releaseAngle, endAngle, swingDuration, returnDuration, cooldown, flightDuration, landingScatter,
             throwDistance, releaseSpin, loadSound, launchSound)
};

/// Finds potatoes that escaped the pile area and returns them.
class PotatoContainment : public Component {
public:
    Ref<SceneObject> pileRenderer, activator, surface;
    bool useManualBounds = false;
    Vec3 manualBoundsCenter{0}, manualBoundsSize{0};
    Ref<BoxCollider> boundsOverride;
    float boundsPadding = 0, boundsHeight = 0;
    float checkInterval = 0;  ///< Seconds.
    int32_t graceTicks = 0;   ///< Scans in a row outside before a potato is returned.
    AUTHORED(PotatoContainment, pileRenderer, activator, surface, useManualBounds, manualBoundsCenter, manualBoundsSize,
             boundsOverride, boundsPadding, boundsHeight, checkInterval, graceTicks)
};

/// Aiming and ballistic landing for spilled potatoes.
namespace PotatoSpillTargeting {
inline constexpr float DefaultAimRange = 6;      ///< Metres.
inline constexpr float PathProbeRadius = 0.05f;  ///< Metres.
inline constexpr int32_t PathProbeSegments = 6;
}  // namespace PotatoSpillTargeting

/// Visibility of a potato from an eye.
namespace PotatoSight {
inline constexpr float TopSampleFraction = 0.7f;
}

/// Batched drawing of potato shells for the pile.
namespace PotatoShellBatch {
inline constexpr int32_t MaxPerDraw = 1023;
}
