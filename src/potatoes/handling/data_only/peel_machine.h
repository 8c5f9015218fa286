// The drum peeling machine with its crank, motor and sound. Authored data only.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_clip_container.h"
#include "engine/audio/audio_source.h"
#include "engine/locale/localized_string.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "frame/player/data_only/inert_interactable.h"

#include <string>
#include <vector>

/// Tumbles potatoes from its hopper in a drum and sends them peeled down a chute.
class PotatoPeelMachine : public Component {
public:
    LocalizedString jamTitle, jamLine, jamDone, clearJamPrompt, jamNotice;
    // Like the other plain numbers in this class it starts at 0, so a working value has to come
    // from the authored data.
    float clearJamHoldSeconds = 0;
    AssetRef<AudioClipContainer> jamSound;
    Ref<SceneObject> pileActivator;
    Ref<Transform> intakePoint;
    // Half sizes: a half length of 0.5 stands for a full length of 1. Top and bottom have separate
    // values, as do the wide and narrow widths, so the shape can taper both ways.
    float intakeHalfLength = 0, intakeBottomHalfLength = 0, intakeWideHalfWidth = 0, intakeNarrowHalfWidth = 0;
    float intakeBottomWideHalfWidth = 0, intakeBottomNarrowHalfWidth = 0, intakeHeight = 0;
    LayerMask intakeMask;
    float keepColumnHeight = 0, intakeInterval = 0;
    int32_t capacity = 0;
    // A time, not a rate: 2 means 30 potatoes a minute, and a smaller value is faster.
    float secondsPerPotato = 0;
    bool shopUpgrade = false;
    float overPeel = 0;
    Ref<Transform> hopperPoint;
    // The same set of measures as the intake, with a depth in place of the height. The two shapes
    // share no values, so resizing one leaves the other as it was.
    float hopperHalfLength = 0, hopperBottomHalfLength = 0, hopperWideHalfWidth = 0, hopperNarrowHalfWidth = 0;
    float hopperBottomWideHalfWidth = 0, hopperBottomNarrowHalfWidth = 0, hopperDepth = 0;
    int32_t maxVisibleProps = 0;
    float heapSlope = 0, grainRadiusScale = 0, grainFriction = 0, grainDamping = 0, idleSwirl = 0, driveSwirl = 0;
    float bounceAmplitude = 0, popRate = 0, tumbleSpeed = 0;
    Vec3 drainLocal{0};
    // The motor class has a field of the same name. They are separate values, and nothing here
    // keeps them equal.
    bool stopWhenEmpty = false;
    float runSpinUpSeconds = 0, runSpinDownSeconds = 0;
    Ref<Transform> chuteStart, outputPoint;
    // Roll goes by distance, not time: 180 degrees a metre gives one full turn over 2 metres,
    // whatever chuteSeconds is.
    float chuteSeconds = 0, rollDegreesPerMetre = 0;
    Vec2 outputSpeed{0};
    float outputSpread = 0;
    std::vector<Ref<Transform>> shakeTargets;
    float shakeAmplitude = 0, shakeFrequency = 0;
    AssetRef<AudioClipContainer> intakeSound, outputSound;
    // Repeats the fields above in the order of their declaration; a field added, renamed or
    // removed has to change in both places.
    AUTHORED(PotatoPeelMachine, jamTitle, jamLine, jamDone, clearJamPrompt, jamNotice, clearJamHoldSeconds, jamSound,
             pileActivator, intakePoint, intakeHalfLength, intakeBottomHalfLength, intakeWideHalfWidth,
             intakeNarrowHalfWidth, intakeBottomWideHalfWidth, intakeBottomNarrowHalfWidth, intakeHeight, intakeMask,
             keepColumnHeight, intakeInterval, capacity, secondsPerPotato, shopUpgrade, overPeel, hopperPoint,
             hopperHalfLength, hopperBottomHalfLength, hopperWideHalfWidth, hopperNarrowHalfWidth,
             hopperBottomWideHalfWidth, hopperBottomNarrowHalfWidth, hopperDepth, maxVisibleProps, heapSlope,
             grainRadiusScale, grainFriction, grainDamping, idleSwirl, driveSwirl, bounceAmplitude, popRate,
             tumbleSpeed, drainLocal, stopWhenEmpty, runSpinUpSeconds, runSpinDownSeconds, chuteStart, outputPoint,
             chuteSeconds, rollDegreesPerMetre, outputSpeed, outputSpread, shakeTargets, shakeAmplitude, shakeFrequency,
             intakeSound, outputSound)
};

/// The hand crank that drives the machine, with a first-use guide.
class PotatoPeelMachineCrank : public InertInteractable {
public:
    int32_t guideUntilMachinePeeled = 0;
    // Targets named by text, so unlike the references below their type ties them to no object.
    std::string hopperTargetId, leverTargetId;
    LocalizedString gatherHint, throwHint;
    float guideCrankGrace = 0;
    // Typed as a plain scene object, so nothing here guarantees that it carries a
    // PotatoPeelMachine; code using it has to look the component up.
    Ref<SceneObject> machine;
    Ref<Transform> lever;
    // The zero vector has no direction and cannot be normalised, so an axis must be authored
    // before anything turns about it.
    Vec3 leverAxis{0};
    std::vector<Ref<SceneObject>> handParts, motorParts;
    std::vector<Ref<Transform>> motorSpinners;
    Vec3 motorSpinnerAxis{0};
    float motorSpinnerSpeed = 0, spinUp = 0, maxSpeed = 0, slowdown = 0, nominalSpeed = 0;
    LocalizedString crankPrompt;
    AssetRef<AudioClipContainer> crankSound;
    float clacksPerTurn = 0;
    // The parent named here is InteractableBehaviour, not the direct C++ base InertInteractable.
    // The motor below does the same, so keep the two alike.
    AUTHORED_EXTENDS(PotatoPeelMachineCrank, InteractableBehaviour, guideUntilMachinePeeled, hopperTargetId,
                     leverTargetId, gatherHint, throwHint, guideCrankGrace, machine, lever, leverAxis, handParts,
                     motorParts, motorSpinners, motorSpinnerAxis, motorSpinnerSpeed, spinUp, maxSpeed, slowdown,
                     nominalSpeed, crankPrompt, crankSound, clacksPerTurn)
};

/// The motor switch of an automatic machine.
class PotatoPeelMachineMotor : public InertInteractable {
public:
    // The link runs from crank and motor to the machine; PotatoPeelMachine has no field typed for
    // either of them.
    Ref<SceneObject> machine;
    std::vector<Ref<Transform>> spinners;
    Vec3 spinnerAxis{0};
    // At 1.5 this is 540 degrees a second.
    float spinnerSpeed = 0;  ///< Turns a second.
    float spinUpSeconds = 0;
    bool stopWhenEmpty = false;
    // Refers to an audio source in the scene, while the audio class below holds clip assets.
    Ref<AudioSource> motorLoop;
    AUTHORED_EXTENDS(PotatoPeelMachineMotor, InteractableBehaviour, machine, spinners, spinnerAxis, spinnerSpeed,
                     spinUpSeconds, stopWhenEmpty, motorLoop)
};

/// The machine's idle and work loops.
class PotatoPeelMachineAudio : public Component {
public:
    AssetRef<AudioClip> idleClip, workClip;
    std::string mixerGroup;
    float idleVolume = 0, idleVolumeDriven = 0, workVolume = 0, idlePitch = 0, stoppedPitch = 0;
    // Nothing here orders the minimum and maximum, so a swapped pair in the data is carried as it
    // stands; the distances below are alike in this.
    float workPitchMin = 0, workPitchMax = 0, loadedPitch = 0, response = 0, spatialBlend = 0;
    float minDistance = 0, maxDistance = 0;
    AUTHORED(PotatoPeelMachineAudio, idleClip, workClip, mixerGroup, idleVolume, idleVolumeDriven, workVolume,
             idlePitch, stoppedPitch, workPitchMin, workPitchMax, loadedPitch, response, spatialBlend, minDistance,
             maxDistance)
};
