// Machines that carry potatoes and sacks about: the sack packager, the wheelbarrow with its wheels and
// intake, the gantry crane, the cableway and the sway of a carried sack. Authored data only, but for the
// few reads the display, the quests and the saves make of the packager and the wheelbarrow.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_clip_container.h"
#include "engine/core/event.h"
#include "engine/locale/localized_string.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/template.h"
#include "frame/input/input_action_reference.h"

#include <string>
#include <vector>

/// Packs raw potatoes gathered at the player's feet into a sack while interact is held.
class PotatoPackager : public Component {
public:
    bool firstUseGuide = false;
    std::string tearTargetId;
    LocalizedString guidePullHint, guideTearHint, guideTearCrankHint;
    float guidePollInterval = 0;
    Ref<SceneObject> player, pileActivator;
    AssetRef<Template> sackPrefab;
    int32_t capacity = 0;  ///< Potatoes a sack.
    float gatheredPerSackPotato = 0;
    float packagingDuration = 0;  ///< Seconds of holding.
    int32_t maxSacks = 0;         ///< Unopened sacks at most; 0: no limit.
    LocalizedString sackLimitNotice;
    float gatherForward = 0, gatherRadius = 0;
    LayerMask groundMask;
    AssetRef<AudioClipContainer> packageSound;
    InputActionReference packageActionRef;
    LocalizedString packageLabel;
    float hintScanInterval = 0;
    AUTHORED(PotatoPackager, firstUseGuide, tearTargetId, guidePullHint, guideTearHint, guideTearCrankHint,
             guidePollInterval, player, pileActivator, sackPrefab, capacity, gatheredPerSackPotato, packagingDuration,
             maxSacks, sackLimitNotice, gatherForward, gatherRadius, groundMask, packageSound, packageActionRef,
             packageLabel, hintScanInterval)

    /// Raised with the number of potatoes packed into a sack.
    Event<int32_t> OnPackaged;

    const AssetRef<Template>& SackPrefab() const { return sackPrefab; }
    bool PackagingUnlocked() const { return _unlocked; }
    void SetPackagingUnlocked(bool unlocked) { _unlocked = unlocked; }
    int32_t MaxSacks() const { return maxSacks; }
    bool IsPackaging() const { return _packaging; }
    void SetPackaging(bool packaging) { _packaging = packaging; }
    /// Seconds the packing hold has lasted.
    void SetHoldSeconds(float seconds) { _holdSeconds = seconds; }
    /// How far the hold has come, 0 to 1.
    float Progress01() const { return PackagingProgress(_holdSeconds, packagingDuration); }
    /// `elapsed` seconds of a hold of `duration`, clamped to 0 to 1; a hold of no duration is done.
    static float PackagingProgress(float elapsed, float duration);

private:
    bool _unlocked = false, _packaging = false;
    float _holdSeconds = 0;
};

/// What a wheelbarrow holds or moves at one moment.
struct WheelbarrowLoad {
    int32_t stored = 0, inFlight = 0, props = 0, dockedSacks = 0, unloadingSacks = 0;
    bool pouring = false;

    bool Any() const {
        return stored != 0 || pouring || inFlight > 0 || props > 0 || dockedSacks > 0 || unloadingSacks > 0;
    }
};

/// A wagon that collects loose potatoes into its tray, carries docked sacks, and pours or unloads them.
class PotatoWheelbarrow : public Component {
public:
    bool firstUseGuide = false;
    std::string wagonTargetId;
    LocalizedString guideSackHint, guidePullHint, guideLoadHint, guideParkHint;
    float guidePollInterval = 0;
    Ref<SceneObject> player, pileActivator;
    Ref<Transform> model, basinAnchor, pourPoint;
    bool acceptPotatoes = false;
    int32_t capacity = 0;
    float hopDuration = 0, hopArcHeight = 0, hopSpin = 0;
    int32_t maxVisibleProps = 0;
    Vec2 basinTopExtents{0};
    float basinBottomScale = 0, basinDepth = 0, propScale = 0, propSpacing = 0, heapLayers = 0;
    int32_t maxSacks = 0;
    float sackGrid = 0;
    Vec2 sackCell{0};
    Vec3 sackPackOffset{0};
    float sackLayerHeight = 0, dockedSackScale = 0, sackDockSeconds = 0, sackDockArc = 0, sackCatchHeight = 0;
    float sackPourInterval = 0, sackUnloadSeconds = 0, sackUnloadArc = 0;
    int32_t sackUnloadColumns = 0;
    Vec2 sackUnloadSpacing{0};
    float sackUnloadGap = 0;
    Vec3 pourEulers{0}, pourPivot{0};
    float pourTiltSpeed = 0, pourReleaseFraction = 0, pourRate = 0;
    int32_t maxPourPerFrame = 0;
    Vec2 pourSpeedRange{0};
    float pourSpread = 0, fallbackPotatoScale = 0;
    bool collectSound = false, pourSound = false;
    InputActionReference pourActionRef;
    LocalizedString pourLabel;
    AUTHORED(PotatoWheelbarrow, firstUseGuide, wagonTargetId, guideSackHint, guidePullHint, guideLoadHint,
             guideParkHint, guidePollInterval, player, pileActivator, model, basinAnchor, pourPoint, acceptPotatoes,
             capacity, hopDuration, hopArcHeight, hopSpin, maxVisibleProps, basinTopExtents, basinBottomScale,
             basinDepth, propScale, propSpacing, heapLayers, maxSacks, sackGrid, sackCell, sackPackOffset,
             sackLayerHeight, dockedSackScale, sackDockSeconds, sackDockArc, sackCatchHeight, sackPourInterval,
             sackUnloadSeconds, sackUnloadArc, sackUnloadColumns, sackUnloadSpacing, sackUnloadGap, pourEulers,
             pourPivot, pourTiltSpeed, pourReleaseFraction, pourRate, maxPourPerFrame, pourSpeedRange, pourSpread,
             fallbackPotatoScale, collectSound, pourSound, pourActionRef, pourLabel)

    /// Whether it holds or moves anything; a shift is not saved while one does.
    bool HasObservedLoadState() const { return _load.Any(); }

private:
    WheelbarrowLoad _load;
};

/// The wagon's steering front axle and spinning wheels.
class WagonWheels : public Component {
public:
    Ref<Transform> frontAxle;
    std::vector<Ref<Transform>> frontWheels, rearWheels;
    float wheelRadius = 0, lateralGrip = 0, maxSteerAngle = 0, minSteerSpeed = 0, steerSpeed = 0;
    float grabLiftAngle = 0, grabLiftSpeed = 0;
    AUTHORED(WagonWheels, frontAxle, frontWheels, rearWheels, wheelRadius, lateralGrip, maxSteerAngle, minSteerSpeed,
             steerSpeed, grabLiftAngle, grabLiftSpeed)
};

/// A gantry crane on rails that picks sacks up and pours them into a machine.
class SackGantry : public Component {
public:
    enum class State : uint8_t { Idle, ToSack, Lowering, Attaching, Raising, ToMachine, Pouring };

    Ref<Transform> frame, trolley, hook;
    AssetRef<Mesh> chainLinkTemplate;
    AssetRef<Material> chainMaterial;
    std::vector<Ref<SceneObject>> hideAtRuntime;
    bool unlock = false;
    Vec2 frameTravel{0}, trolleyTravel{0};
    float frameSpeed = 0, frameAccel = 0, trolleySpeed = 0, trolleyAccel = 0, hoistSpeed = 0, hoistAccel = 0;
    float minChainLength = 0, maxChainLength = 0, linkPitch = 0, hookEyeLift = 0, swingDamping = 0;
    float hookSwingOffset = 0, loadSwingOffset = 0, settleSwing = 0, pourSwing = 0;
    Vec3 hookGrabLocal{0};
    float headBelowGrab = 0, attachSeconds = 0;
    Vec3 pickupCenter{0}, pickupSize{0};
    std::string pickupTargetId;
    float restSpeed = 0, scanInterval = 0, clearanceRadius = 0;
    LayerMask clearanceMask;
    float pourRate = 0, tearDelay = 0;
    int32_t minRoomToMove = 0;
    Vec2 discardFling{0};
    AUTHORED(SackGantry, frame, trolley, hook, chainLinkTemplate, chainMaterial, hideAtRuntime, unlock, frameTravel,
             trolleyTravel, frameSpeed, frameAccel, trolleySpeed, trolleyAccel, hoistSpeed, hoistAccel, minChainLength,
             maxChainLength, linkPitch, hookEyeLift, swingDamping, hookSwingOffset, loadSwingOffset, settleSwing,
             pourSwing, hookGrabLocal, headBelowGrab, attachSeconds, pickupCenter, pickupSize, pickupTargetId,
             restSpeed, scanInterval, clearanceRadius, clearanceMask, pourRate, tearDelay, minRoomToMove, discardFling)
};

/// A rope cableway that carries sacks from a pickup zone to a drop target, and that the player hangs from.
class SackCableway : public Component {
public:
    bool firstUseGuide = false;
    std::string pickupTargetId;
    LocalizedString guideSackHint, guidePullHint, guideDropHint;
    float guidePollInterval = 0, hangReach = 0, hangEyeBelow = 0, hangBehind = 0, hangHandsAboveEye = 0;
    float hangGrabSeconds = 0, hangCatchDip = 0, hangSwingDamping = 0;
    InputActionReference hangActionRef;
    LocalizedString hangLabel;
    Ref<Transform> stationWheel, returnWheel;
    float wheelRadius = 0, wheelRunLength = 0;
    std::vector<Ref<Transform>> towers;
    Vec3 towerSheaveLocal{0};
    float towerSheaveHalfLength = 0, sag = 0;
    std::vector<Ref<Transform>> stationWheelParts, returnWheelParts;
    float ropeRadius = 0;
    AssetRef<Material> ropeMaterial;
    Ref<Transform> hookTemplate;
    int32_t hookCount = 0;
    float speed = 0;
    Vec3 hookGrabLocal{0};
    float headBelowGrab = 0;
    Ref<Transform> hookRod, hookHead;
    float maxReach = 0, reachSeconds = 0, attachSeconds = 0;
    std::vector<AssetRef<AudioClip>> attachSounds;
    float attachVolume = 0, attachMinDistance = 0, attachMaxDistance = 0;
    float swingDamping = 0, hookSwingLength = 0, loadSwingLength = 0;
    AssetRef<AudioClip> wheelLoop;
    float wheelVolume = 0;
    AssetRef<AudioClip> engineLoop;
    float engineVolume = 0;
    std::string wheelMixerGroup;
    float wheelMinDistance = 0, wheelMaxDistance = 0;
    bool unlock = false;
    std::vector<Ref<SceneObject>> hiddenWhileLocked;
    Ref<Transform> pickupZone;
    Vec3 pickupSize{0};
    float restSpeed = 0, scanInterval = 0;
    Ref<Transform> dropTarget;
    float dropRadius = 0, maxTossSpeed = 0;
    std::vector<Ref<Transform>> hatchDoors;
    float doorOpenRadius = 0, doorSeconds = 0, doorHoldSeconds = 0;
    Ref<Transform> landingZone;
    Vec3 landingSize{0};
    int32_t maxWaiting = 0;
    AUTHORED(SackCableway, firstUseGuide, pickupTargetId, guideSackHint, guidePullHint, guideDropHint,
             guidePollInterval, hangReach, hangEyeBelow, hangBehind, hangHandsAboveEye, hangGrabSeconds, hangCatchDip,
             hangSwingDamping, hangActionRef, hangLabel, stationWheel, returnWheel, wheelRadius, wheelRunLength, towers,
             towerSheaveLocal, towerSheaveHalfLength, sag, stationWheelParts, returnWheelParts, ropeRadius,
             ropeMaterial, hookTemplate, hookCount, speed, hookGrabLocal, headBelowGrab, hookRod, hookHead, maxReach,
             reachSeconds, attachSeconds, attachSounds, attachVolume, attachMinDistance, attachMaxDistance,
             swingDamping, hookSwingLength, loadSwingLength, wheelLoop, wheelVolume, engineLoop, engineVolume,
             wheelMixerGroup, wheelMinDistance, wheelMaxDistance, unlock, hiddenWhileLocked, pickupZone, pickupSize,
             restSpeed, scanInterval, dropTarget, dropRadius, maxTossSpeed, hatchDoors, doorOpenRadius, doorSeconds,
             doorHoldSeconds, landingZone, landingSize, maxWaiting)
};

/// The spring lean, knot lean and squash of a carried sack's bones.
class SackJiggle : public Component {
public:
    std::vector<Ref<Transform>> spine;  ///< From the base to the top.
    Ref<Transform> knot, squashBone;
    Vec3 topLocal{0};
    float stiffness = 0, damping = 0, inertia = 0, maxLean = 0;
    float knotStiffness = 0, knotDamping = 0, knotInertia = 0, maxKnotLean = 0;
    float squashStiffness = 0, squashDamping = 0, squashInertia = 0, maxSquash = 0;
    AUTHORED(SackJiggle, spine, knot, squashBone, topLocal, stiffness, damping, inertia, maxLean, knotStiffness,
             knotDamping, knotInertia, maxKnotLean, squashStiffness, squashDamping, squashInertia, maxSquash)
};

/// The trigger child of a wheelbarrow that would hand it the potatoes touching it.
class WheelbarrowIntake : public Component {
public:
    Ref<PotatoWheelbarrow> barrow;  ///< Empty: the wheelbarrow among the parents.
    AUTHORED(WheelbarrowIntake, barrow)

private:
    void Wake() override;
};
