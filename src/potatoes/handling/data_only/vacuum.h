// The potato vacuum and the flamethrower, tools of the hand. Authored data only.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_clip_container.h"
#include "engine/locale/localized_string.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "frame/input/input_action_reference.h"

#include <string>
#include <vector>

/// The potato vacuum: pulls loose potatoes into a tank, spills or delivers them, jams on a hidden item.
class PotatoCollector : public Component {
public:
    // These are localized strings and not plain text, so the code that shows them has to resolve
    // them for the player's language first.
    LocalizedString jamTitle, jamLine, jamDone, clearJamPrompt, jamNotice;
    float clearJamHoldSeconds = 0;
    AssetRef<AudioClipContainer> jamSound;
    // A reference to a transform and not a stored position, so the mouth moves with that
    // transform. It may be empty when content gives none, and a reader has to check before
    // following it.
    Ref<Transform> intakeMouth;
    float mouthDistance = 0, intakeRadius = 0;
    Ref<SceneObject> squeezeVolume;
    // The zero is just the unset value. The class attaches no special meaning to it, such as a
    // tank without a limit.
    int32_t capacity = 0;
    // Tune the two speeds and the acceleration together: a pull that starts at 2 and gains 3 per
    // second needs 2 seconds to get to 8.
    float pullStartSpeed = 0, pullSpeed = 0, pullAcceleration = 0, nearSpeedMultiplier = 0, spinSpeed = 0;
    // intakeSecondsPerMetre is an inverse speed, so a larger value makes a slower trip: 0.25 over
    // 2 metres is 0.5 seconds, or 4 metres a second.
    float squeezeSpinUp = 0, bulkIntakeRate = 0, bulkIntakeRadius = 0, intakeSecondsPerMetre = 0;
    // Both ends of the range sit in one Vec2, and the type does not check their order.
    Vec2 intakeDurationRange{0};
    float bulkSwallowEventInterval = 0;
    std::vector<Ref<Transform>> spillPoints;
    float spillRate = 0;
    // The cap is independent of the rate. Taking the rate as per second, 120 at 30 frames a second
    // asks for 4 in a frame, so a cap of 3 would hold the flow to 90 a second.
    int32_t maxSpillPerFrame = 0;
    Vec2 spillSpeedRange{0};
    float spillSpread = 0, firePeelDepth = 0, spillSpinUp = 0;
    // Off unless content turns it on, so the target and delivery values below can be authored
    // without selecting delivery.
    bool deliverToTarget = false;
    // Delivery has its own seconds per metre and its own duration range, so retiming it leaves the
    // intake as it was.
    float targetRange = 0, targetDropHeight = 0, targetScatter = 0, deliverySecondsPerMetre = 0;
    Vec2 deliveryDurationRange{0};
    float deliveryArcHeight = 0;
    InputActionReference spillActionRef;
    LocalizedString spillLabel;
    // The list repeats the fields above in declaration order. Whoever adds, renames or removes a
    // field must make the same change here, since the macro sees only the names it is handed.
    AUTHORED(PotatoCollector, jamTitle, jamLine, jamDone, clearJamPrompt, jamNotice, clearJamHoldSeconds, jamSound,
             intakeMouth, mouthDistance, intakeRadius, squeezeVolume, capacity, pullStartSpeed, pullSpeed,
             pullAcceleration, nearSpeedMultiplier, spinSpeed, squeezeSpinUp, bulkIntakeRate, bulkIntakeRadius,
             intakeSecondsPerMetre, intakeDurationRange, bulkSwallowEventInterval, spillPoints, spillRate,
             maxSpillPerFrame, spillSpeedRange, spillSpread, firePeelDepth, spillSpinUp, deliverToTarget, targetRange,
             targetDropHeight, targetScatter, deliverySecondsPerMetre, deliveryDurationRange, deliveryArcHeight,
             spillActionRef, spillLabel)
};

/// The shake, kick and geometry avoidance of the held vacuum.
class VacuumHandling : public Component {
public:
    Ref<Transform> model;
    float shakeAmount = 0, shakeAngle = 0, shakeFrequency = 0, wanderFrequency = 0, wanderMix = 0, idleShake = 0;
    Vec3 suctionKick{0}, suctionTwist{0};
    float swallowImpulse = 0, swallowTorque = 0;
    Vec3 spillKick{0}, spillTwist{0};
    float spillImpulse = 0, spillTorque = 0;
    // One vector is a displacement and the other holds Euler angles. They share a type, so the
    // compiler does not notice if the two are swapped.
    Vec3 equipOffset{0}, equipEulerOffset{0};
    float equipDuration = 0;
    bool avoidGeometry = false;
    Ref<Transform> muzzle;
    float clearance = 0, probeRadius = 0, maxPullback = 0;
    Vec3 pullbackTwist{0};
    // Stiffness and damping only make sense as a pair. For a damped spring of unit mass, overshoot
    // ends at a damping of twice the root of the stiffness, so a stiffness of 100 goes with a
    // damping of 20.
    float avoidResponse = 0, stiffness = 0, damping = 0, maxOffset = 0, maxAngle = 0;
    AUTHORED(VacuumHandling, model, shakeAmount, shakeAngle, shakeFrequency, wanderFrequency, wanderMix, idleShake,
             suctionKick, suctionTwist, swallowImpulse, swallowTorque, spillKick, spillTwist, spillImpulse, spillTorque,
             equipOffset, equipEulerOffset, equipDuration, avoidGeometry, muzzle, clearance, probeRadius, maxPullback,
             pullbackTwist, avoidResponse, stiffness, damping, maxOffset, maxAngle)
};

/// The vacuum's motor loop and its slurp, spill and empty sounds.
class VacuumAudio : public Component {
public:
    // The loop names a single clip, while the slurp, spill and empty sounds name containers; the
    // two asset types are not interchangeable.
    AssetRef<AudioClip> loopClip;
    // Held as text, so a misspelt group name still compiles.
    std::string mixerGroup;
    // Volumes start at 0 and not at 1, so a component without authored values asks for silence.
    float idleVolume = 0, activeVolume = 0, idlePitch = 0, activePitch = 0, loadPitch = 0, loadPitchMax = 0;
    float response = 0, spatialBlend = 0;
    AssetRef<AudioClipContainer> slurpSound;
    Ref<Transform> slurpPoint;
    AssetRef<AudioClipContainer> spillSound, emptySound;
    // Kept apart from slurpPoint, so that the two sounds can come from different ends of the tool.
    Ref<Transform> spillPoint;
    float spillPitch = 0, spillVolume = 0;
    AUTHORED(VacuumAudio, loopClip, mixerGroup, idleVolume, activeVolume, idlePitch, activePitch, loadPitch,
             loadPitchMax, response, spatialBlend, slurpSound, slurpPoint, spillSound, emptySound, spillPoint,
             spillPitch, spillVolume)
};

/// The visible suction funnel, motes and fan of the vacuum.
class VacuumSuctionEffect : public Component {
public:
    AssetRef<Material> suctionMaterial;
    Ref<SceneObject> fanAnimator;
    Ref<ParticleSystem> suctionParticles;
    Ref<Transform> coneAnchor;
    float mouthRadius = 0, farRadiusScale = 0, lengthScale = 0, flare = 0, segments = 0;
    int32_t rings = 0;
    bool clipOnGeometry = false;
    float clipProbeRadius = 0, clipMargin = 0, minLength = 0;
    // Separate from clipOnGeometry, so the funnel and the particles can be clipped independently.
    bool clipParticles = false;
    float activeWidth = 0, widthResponse = 0, flowPerPotato = 0, baseFlowSpeed = 0, swallowPulse = 0;
    float pulseDecay = 0, spillPulse = 0, spillFlowSpeed = 0, spillWidthScale = 0;
    bool previewInEditor = false;
    float previewActivity = 0, fanIdleSpeed = 0, fanActiveSpeed = 0, fanResponse = 0;
    AUTHORED(VacuumSuctionEffect, suctionMaterial, fanAnimator, suctionParticles, coneAnchor, mouthRadius,
             farRadiusScale, lengthScale, flare, segments, rings, clipOnGeometry, clipProbeRadius, clipMargin,
             minLength, clipParticles, activeWidth, widthResponse, flowPerPotato, baseFlowSpeed, swallowPulse,
             pulseDecay, spillPulse, spillFlowSpeed, spillWidthScale, previewInEditor, previewActivity, fanIdleSpeed,
             fanActiveSpeed, fanResponse)
};

/// A flamethrower that melts snow, thaws and chars potatoes and leaves scorch marks.
class Flamethrower : public Component {
public:
    float reach = 0, castRadius = 0;
    LayerMask hitMask;
    // Amounts per tick depend on tickInterval: 0.02 a tick every 0.1 seconds is 0.2 a second, and
    // halving the interval doubles that. After changing it, retune meltWetPerTick, charPerTick and
    // scorchPerTick too.
    float tickInterval = 0, meltRadius = 0, meltBite = 0, remeshInterval = 0, meltWetRadius = 0, meltWetPerTick = 0;
    float thawRadius = 0, thawRate = 0, charRadius = 0, charPerTick = 0, burnStart = 0;
    AssetRef<Material> scorchDecalMaterial;
    float scorchRadius = 0, scorchMaxRadius = 0, scorchPerTick = 0, scorchMaxOpacity = 0, scorchDepth = 0;
    float scorchMaxMarks = 0;
    int32_t scorchDrawOrder = 0;
    float puppyRadius = 0, puppyWarnCooldown = 0;
    LocalizedString puppyCrueltyNotice;
    Ref<ParticleSystem> flame;
    float igniteSurfaceMargin = 0;
    Ref<Light> flameLight;
    float flameLightIntensity = 0, flameLightFlicker = 0;
    Ref<ParticleSystem> meltPuffPrefab;
    AssetRef<AudioClip> meltLoopClip;
    float meltLoopVolume = 0, meltLoopFadeSpeed = 0;
    AssetRef<AudioClip> loopClip;
    float loopVolume = 0, loopFadeSpeed = 0;
    AssetRef<AudioClipContainer> igniteSound, extinguishSound;
    Vec3 aimOffset{0};
    float aimDistance = 0, aimPitch = 0, aimInSpeed = 0, aimOutSpeed = 0;
    Vec3 fireKick{0}, fireTwist{0};
    // The shake, spring and equip fields share names with those of VacuumHandling but belong to
    // this class alone, so tuning one tool leaves the other unchanged.
    float igniteImpulse = 0, igniteTorque = 0, shakeAmount = 0, shakeAngle = 0, shakeFrequency = 0, idleShake = 0;
    float stiffness = 0, damping = 0;
    Vec3 equipOffset{0}, equipEulerOffset{0};
    float equipDuration = 0;
    // Same rule as for the vacuum's classes: a field and its entry here change together.
    AUTHORED(Flamethrower, reach, castRadius, hitMask, tickInterval, meltRadius, meltBite, remeshInterval,
             meltWetRadius, meltWetPerTick, thawRadius, thawRate, charRadius, charPerTick, burnStart,
             scorchDecalMaterial, scorchRadius, scorchMaxRadius, scorchPerTick, scorchMaxOpacity, scorchDepth,
             scorchMaxMarks, scorchDrawOrder, puppyRadius, puppyWarnCooldown, puppyCrueltyNotice, flame,
             igniteSurfaceMargin, flameLight, flameLightIntensity, flameLightFlicker, meltPuffPrefab, meltLoopClip,
             meltLoopVolume, meltLoopFadeSpeed, loopClip, loopVolume, loopFadeSpeed, igniteSound, extinguishSound,
             aimOffset, aimDistance, aimPitch, aimInSpeed, aimOutSpeed, fireKick, fireTwist, igniteImpulse,
             igniteTorque, shakeAmount, shakeAngle, shakeFrequency, idleShake, stiffness, damping, equipOffset,
             equipEulerOffset, equipDuration)
};
