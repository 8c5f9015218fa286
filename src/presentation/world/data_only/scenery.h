// Small scenery and one-off effects: the fly-over aircraft, a parachute, a piston, a hover cushion, a
// wall clock, world signs, a cigarette end, an explosion's flash and the gallows. Authored data only.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/locale/localized_string.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/curve.h"
#include "engine/scene/layers.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"

#include <string>
#include <vector>

/// An aircraft flown over once the player has stood on top of the pile for a while.
class PlaneFlyby : public Component {
public:
    Ref<SceneObject> player, pile, surface;  ///< Empty: found.
    float topHeightFraction = 0;
    bool requireGrounded = false;
    float dwellTime = 0;       ///< Seconds.
    float headingDegrees = 0;  ///< 0: towards +z.
    float altitude = 0;        ///< Metres above the pile's peak.
    float lateralOffset = 0, speed = 0, turnDelay = 0, turnAngle = 0, turnRate = 0, bankAngle = 0, rollRate = 0;
    float climbRate = 0, despawnDistance = 0, maxExtraFlightTime = 0;
    AssetRef<Material> smokeMaterial;  ///< Empty: no smoke.
    bool smokeFromTurn = false;
    Vec3 smokeOffset{0};
    float smokePerMetre = 0, smokeSize = 0, smokeGrowth = 0, smokeLifetime = 0;
    Color smokeColor;
    std::string propellerName;
    float propellerSpeed = 0;  ///< Degrees a second.
    AssetRef<AudioClip> clip;
    float closestApproachTime = 0;  ///< Seconds into the clip.
    std::string mixerGroup;
    float volume = 0, dopplerLevel = 0, rolloffStretch = 0;
    AssetRef<Template> planePrefab;  ///< Empty: a placeholder cube.
    Vec3 planeScale{1};
    AUTHORED(PlaneFlyby, player, pile, surface, topHeightFraction, requireGrounded, dwellTime, headingDegrees, altitude,
             lateralOffset, speed, turnDelay, turnAngle, turnRate, bankAngle, rollRate, climbRate, despawnDistance,
             maxExtraFlightTime, smokeMaterial, smokeFromTurn, smokeOffset, smokePerMetre, smokeSize, smokeGrowth,
             smokeLifetime, smokeColor, propellerName, propellerSpeed, clip, closestApproachTime, mixerGroup, volume,
             dopplerLevel, rolloffStretch, planePrefab, planeScale)
};

/// A parachute that follows its load and collapses on landing.
class ParachuteCanopy : public Component {
public:
    static constexpr int32_t RimSamples = 8;

    Ref<SceneObject> animator;
    Ref<Transform> loadBone;
    float turnRate = 0;
    Vec3 footprintCentre{0};
    float footprintRadius = 0, maxTilt = 0, clearance = 0;
    AUTHORED(ParachuteCanopy, animator, loadBone, turnRate, footprintCentre, footprintRadius, maxTilt, clearance)
};

/// Keeps a piston aimed at the hinge it pushes.
class HydraulicPiston : public Component {
public:
    Ref<Transform> target, rod;
    AUTHORED(HydraulicPiston, target, rod)
};

/// Carries a body on a spring cushion above the ground.
class HoverFloat : public Component {
public:
    float hoverHeight = 0, probeRange = 0, spring = 0, damping = 0, maxAcceleration = 0;
    LayerMask groundMask;
    float footprintInset = 0, lookAheadSeconds = 0, maxLookAhead = 0, maxStepHeight = 0;
    AUTHORED(HoverFloat, hoverHeight, probeRange, spring, damping, maxAcceleration, groundMask, footprintInset,
             lookAheadSeconds, maxLookAhead, maxStepHeight)
};

/// Turns a clock's hands.
class WallClock : public Component {
public:
    Ref<Transform> hourHand, minuteHand;
    Vec3 clockwiseAxis{0};
    float minutesPerSecond = 0;  ///< Clock minutes a real second; 1/60 is real time.
    float hourBase = 0, minuteBase = 0;
    AUTHORED(WallClock, hourHand, minuteHand, clockwiseAxis, minutesPerSecond, hourBase, minuteBase)
};

/// A sign in the world whose text follows the language.
class WorldSign : public Component {
public:
    Ref<Text> label;  ///< Empty: the first text under the object.
    LocalizedString text;
    AUTHORED(WorldSign, label, text)
};

/// A thrown-away cigarette end that glows, smokes and burns to ash.
class DiscardedCigarette : public Component {
public:
    AUTHORED(DiscardedCigarette)
};

/// An explosion's flash and burst.
class ExplosionFx : public Component {
public:
    Ref<Light> flash;
    float flashIntensity = 0;
    Curve flashCurve;  ///< A multiplier over seconds.
    float reducedFlashScale = 0;
    Ref<ParticleSystem> flashParticles;
    float lifetime = 0;
    AUTHORED(ExplosionFx, flash, flashIntensity, flashCurve, reducedFlashScale, flashParticles, lifetime)
};

/// Bodies hanging at the gallows, swinging and creaking, with a sting on first sight.
class HangedBodies : public Component {
public:
    static constexpr const char* SeenKey = "villager.gallows_seen";
    static constexpr float SightCheckInterval = 0.2f;

    std::vector<Ref<Transform>> pivots;
    float swingDegrees = 0, twistDegrees = 0;
    float swingPeriod = 0;  ///< Seconds, a quarter either way for each body.
    AssetRef<AudioClip> creak;
    AssetRef<AudioClip> firstSightSting;  ///< Empty: none.
    float stingVolume = 0, sightDistance = 0;
    Ref<Transform> sightPoint;
    AUTHORED(HangedBodies, pivots, swingDegrees, twistDegrees, swingPeriod, creak, firstSightSting, stingVolume,
             sightDistance, sightPoint)
};
