// The camp's machines and pastimes beside the bench: the seated claw crane and its hopper, the dartboard,
// the final train's controls and the railway builder. Authored data only.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_clip_container.h"
#include "engine/locale/localized_string.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/input/input_action_reference.h"
#include "frame/player/data_only/inert_interactable.h"
#include "potatoes/economy/upgrade_id.h"
#include "progression/story/data_only/ending.h"
#include "progression/story/data_only/final_room.h"

#include <string>
#include <vector>

/// A crane worked from a seat that digs potatoes out of the pile and pours them into its hopper.
class ClawCrane : public Component {
public:
    enum class AutoStep : int32_t { Idle, Open, Reach, Lower, Close, Loosen, Carry };
    static constexpr float AutoArrive = 0.35f, AutoRetrySeconds = 2, AutoTravelTimeout = 20, AutoLowerTimeout = 6;
    static constexpr int32_t AutoExtraBites = 3, GuidePriority = 7;
    static constexpr const char* HintGroupId = "claw_crane";
    static constexpr float CastHeight = 30, SettleSeconds = 4, PileDragDepth = 0.5f, PileDragRelease = 0.6f;
    static constexpr float HoldFromGrip = 0.4f, SolidAgainSeconds = 0.75f, GroundReach = 0.6f;

    // The autopilot.
    UpgradeId autoUnlock = UpgradeId::AutoRotate;  ///< Bought, the crane works by itself.
    float autoLiftSpeed = 0;                       ///< m/s.
    float autoHover = 0;                           ///< Metres above the hopper's rim and the pile's top.
    int32_t autoHopperLimit = 0;                   ///< Potatoes waiting in the hopper at which it stops.
    float autoPause = 0;
    int32_t autoSamples = 0;
    float autoMinFill = 0;
    // The first-use guide.
    bool firstUseGuide = false;
    std::string seatTargetId, hopperTargetId;
    LocalizedString guideSeatHint, guideDropHint;
    // Links.
    Ref<SceneObject> pileActivator;
    Ref<SceneObject> dropUnit;  ///< The hopper; without one every release spills real potatoes.
    // The arm.
    Ref<Transform> shoulder, turret, boom, stick;
    float boomLength = 0, stickLength = 0, minRadius = 0;
    // The claw.
    Ref<Transform> claw, cable;
    std::vector<Ref<Transform>> fingers;
    float fingerOpenAngle = 0, closeSeconds = 0, curlAngle = 0, loadedGap = 0, hangLength = 0, clawDepth = 0;
    std::vector<Ref<Collider>> solids, plates;
    float headRadius = 0;
    // Motion and weight.
    float moveSpeed = 0, pileSpeed = 0, liftSensitivity = 0, smoothTime = 0, swingDamping = 0;
    float loadedMoveFactor = 0, loadedLiftFactor = 0, loadedLagFactor = 0, loadedDampingFactor = 0;
    // Ground and load.
    LayerMask groundMask;
    float digDepth = 0, clearance = 0;
    int32_t capacity = 0;  ///< The most potatoes one grab holds.
    float grabRadius = 0;
    Vec3 loadCentreLocal{0}, loadRadii{0};
    float gatherSeconds = 0, releaseSeconds = 0, liftSpill = 0, liftSpillHeight = 0;
    // The camera.
    Vec3 cameraOffset{0};
    float lookBelow = 0, cameraLag = 0, cameraBlendSeconds = 0, pileLodScale = 0;
    // Sound.
    AssetRef<AudioClipContainer> grabSound, releaseSound;
    AssetRef<AudioClip> motorLoop;
    float motorVolume = 0;
    Vec2 motorPitch{0};
    float motorRamp = 0, motorMinDistance = 0, motorMaxDistance = 0;
    std::string motorMixerGroup;
    // Hints.
    InputActionReference clawActionRef, openActionRef, exitActionRef, exitPadActionRef;
    LocalizedString moveLabel, liftLabel, closeLabel, openLabel, exitLabel;
    AUTHORED(ClawCrane, autoUnlock, autoLiftSpeed, autoHover, autoHopperLimit, autoPause, autoSamples, autoMinFill,
             firstUseGuide, seatTargetId, hopperTargetId, guideSeatHint, guideDropHint, pileActivator, dropUnit,
             shoulder, turret, boom, stick, boomLength, stickLength, minRadius, claw, cable, fingers, fingerOpenAngle,
             closeSeconds, curlAngle, loadedGap, hangLength, clawDepth, solids, plates, headRadius, moveSpeed,
             pileSpeed, liftSensitivity, smoothTime, swingDamping, loadedMoveFactor, loadedLiftFactor, loadedLagFactor,
             loadedDampingFactor, groundMask, digDepth, clearance, capacity, grabRadius, loadCentreLocal, loadRadii,
             gatherSeconds, releaseSeconds, liftSpill, liftSpillHeight, cameraOffset, lookBelow, cameraLag,
             cameraBlendSeconds, pileLodScale, grabSound, releaseSound, motorLoop, motorVolume, motorPitch, motorRamp,
             motorMinDistance, motorMaxDistance, motorMixerGroup, clawActionRef, openActionRef, exitActionRef,
             exitPadActionRef, moveLabel, liftLabel, closeLabel, openLabel, exitLabel)
};

/// The seat through which the player would mount the crane.
class ClawCraneSeat : public InertInteractable {
public:
    Ref<ClawCrane> crane;
    LocalizedString prompt;
    AUTHORED_EXTENDS(ClawCraneSeat, InteractableBehaviour, crane, prompt)
};

/// The hopper under the crane that packs its heap into sacks and throws them from a spout.
class ClawDropUnit : public Component {
public:
    static constexpr float SinkSeconds = 0.3f, SpillMargin = 3, BarrelClearance = 1.5f, LandingKick = 1;

    Ref<SceneObject> pileActivator;
    Ref<SceneObject> packager;  ///< The source of the sack template, size and limit.
    Ref<Transform> intake;
    Vec3 intakeSize{0};
    Color readyLightColor;
    float readyLightIntensity = 0, readyLightHeight = 0, readyLightAngle = 0, readyLightFade = 0;
    Ref<Transform> floor;
    Vec3 bucketHalf{0};
    float holeRadius = 0, holeDepth = 0;
    float heapDensity = 0;  ///< Potatoes a square metre of one layer.
    float layerHeight = 0, slideRate = 0;
    Ref<SceneObject> shaker;
    float packSeconds = 0;
    float flushSeconds = 0;         ///< 0: wait for a full sack.
    float bucketPerSackPotato = 0;  ///< 1: every potato from the bucket ends up in a sack.
    Ref<Transform> muzzle, landing;
    float flightSeconds = 0, landingScatter = 0, tumble = 0, landingKeep = 0, launchGap = 0;
    Ref<SceneObject> spout;  ///< The spout's cannon deform.
    float shakeAmplitude = 0, shakeAngle = 0, shakeDuration = 0, shakeFrequency = 0, shakeRange = 0;
    float flingRadius = 0;  ///< 0: never.
    std::vector<Ref<ParticleSystem>> packEffects, launchEffects;
    std::vector<AssetRef<AudioClipContainer>> packSounds, launchSounds;
    AUTHORED(ClawDropUnit, pileActivator, packager, intake, intakeSize, readyLightColor, readyLightIntensity,
             readyLightHeight, readyLightAngle, readyLightFade, floor, bucketHalf, holeRadius, holeDepth, heapDensity,
             layerHeight, slideRate, shaker, packSeconds, flushSeconds, bucketPerSackPotato, muzzle, landing,
             flightSeconds, landingScatter, tumble, landingKeep, launchGap, spout, shakeAmplitude, shakeAngle,
             shakeDuration, shakeFrequency, shakeRange, flingRadius, packEffects, launchEffects, packSounds,
             launchSounds)
};

/// A dartboard game with a swaying aim, a power gauge and a scoreboard.
class DartsStation : public InertInteractable {
public:
    enum class Phase : int32_t { Idle, Enter, Play };
    static constexpr const char* HintGroupId = "darts";
    static constexpr int32_t DartsPerRound = 3;

    Ref<Transform> board;
    Vec3 bullLocal{0};
    float scoringRadius = 0;  ///< Metres to the outer edge of the double ring.
    float stickRadius = 0;
    float twentyAngle = 0;  ///< Degrees clockwise from 12 o'clock to the middle of the 20.
    bool numbersClockwise = false;
    Ref<SceneObject> decorativeDart;
    AssetRef<Template> dartModel;
    float dartTipLength = 0, dartSink = 0;
    Vec3 handOffset{0};
    float flightSeconds = 0, arcHeight = 0, fallSeconds = 0;
    Ref<Transform> standPoint;
    float stanceSeconds = 0, aimSensitivity = 0, swayAmplitude = 0, swayFrequency = 0, scatterRadius = 0;
    float rethrowDelay = 0;
    float chargeSeconds = 0;  ///< The gauge runs 0 to 1 in this time, back down, and again.
    float sweetSpot = 0, sweetSpotWidth = 0, powerDropScale = 0, swayGrowthPerSecond = 0;
    Ref<SceneObject> powerBar;
    Ref<Image> powerFill;
    Ref<Text> scoreText;
    float boardFadeSeconds = 0;
    Color rowHighlight, rowDim;
    LocalizedString objectName, prompt, throwHint, newRoundHint, closeHint, boardTitle, boardTotal, boardBest;
    LocalizedString boardNewRecord, hitSingle, hitDouble, hitTreble, hitOuterBull, hitBull, hitMiss;
    InputActionReference throwHintAction, closeHintAction, closePadHintAction;
    AssetRef<AudioClipContainer> throwSound, hitSound, bullSound, missSound;
    AUTHORED_EXTENDS(DartsStation, InteractableBehaviour, board, bullLocal, scoringRadius, stickRadius, twentyAngle,
                     numbersClockwise, decorativeDart, dartModel, dartTipLength, dartSink, handOffset, flightSeconds,
                     arcHeight, fallSeconds, standPoint, stanceSeconds, aimSensitivity, swayAmplitude, swayFrequency,
                     scatterRadius, rethrowDelay, chargeSeconds, sweetSpot, sweetSpotWidth, powerDropScale,
                     swayGrowthPerSecond, powerBar, powerFill, scoreText, boardFadeSeconds, rowHighlight, rowDim,
                     objectName, prompt, throwHint, newRoundHint, closeHint, boardTitle, boardTotal, boardBest,
                     boardNewRecord, hitSingle, hitDouble, hitTreble, hitOuterBull, hitBull, hitMiss, throwHintAction,
                     closeHintAction, closePadHintAction, throwSound, hitSound, bullSound, missSound)
};

/// The scoring of one dart.
struct DartHit {
    int32_t Ring = 0, Sector = 0, Points = 0;
    bool Miss = false;
};

/// The board's rings as fractions of the double ring's outer radius (a regulation board's over 170 mm).
namespace DartboardScoring {
inline constexpr float BullRadius = 0.0373529f;
inline constexpr float OuterBullRadius = 0.0935294f;
inline constexpr float TrebleInner = 0.582353f;
inline constexpr float TrebleOuter = 0.629412f;
inline constexpr float DoubleInner = 0.952941f;
inline constexpr float DoubleOuter = 1;
}  // namespace DartboardScoring

/// The handle that would send the final train off.
class TrainDepartControl : public InertInteractable {
public:
    Ref<FinalTrain> train;  ///< Empty: found in the scene.
    std::string nameKey;
    LocalizedString departPrompt;
    Ref<Transform> handle;  ///< Empty: nothing moves.
    Vec3 pulledEuler{0}, pulledOffset{0};
    bool springBack = false;
    float swingTime = 0;
    AssetRef<AudioClipContainer> pullSound;
    float pullVolume = 0;
    AUTHORED_EXTENDS(TrainDepartControl, InteractableBehaviour, train, nameKey, departPrompt, handle, pulledEuler,
                     pulledOffset, springBack, swingTime, pullSound, pullVolume)
};

/// A lever that would set the final train's route to one destination.
class TrainRouteLever : public InertInteractable {
public:
    Ref<FinalTrain> train;
    Ending route = Ending::None;
    LocalizedString setPrompt;
    Ref<Transform> handle;  ///< Empty: its own transform.
    Vec3 restEuler{0}, pulledEuler{0};
    float swingTime = 0;
    Ref<SceneObject> indicator;
    Ref<Text> plateLabel;
    Ref<Transform> needle;
    Vec3 needleSetEuler{0};
    AssetRef<AudioClipContainer> pullSound;
    float pullVolume = 0;
    AssetRef<AudioClipContainer> releaseSound;
    float releaseVolume = 0;
    AUTHORED_EXTENDS(TrainRouteLever, InteractableBehaviour, train, route, setPrompt, handle, restEuler, pulledEuler,
                     swingTime, indicator, plateLabel, needle, needleSetEuler, pullSound, pullVolume, releaseSound,
                     releaseVolume)
};

/// Builds the railway track along a spline from a source model.
class RailwaySpline : public Component {
public:
    AssetRef<Template> sourceModel;
    float sleeperSpacing = 0, bendResolution = 0;
    bool generateColliders = false;
    Ref<Transform> generatedRoot;
    std::string lastBuildInfo;
    AUTHORED(RailwaySpline, sourceModel, sleeperSpacing, bendResolution, generateColliders, generatedRoot,
             lastBuildInfo)
};
