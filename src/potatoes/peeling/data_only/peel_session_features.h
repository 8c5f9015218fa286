// The peel session's authored settings for features it does not perform: the unsteady hand, the knife
// pose solver, the bench stance, stamina, zoom, automatic rotation and hold, muscle and pole peeling, a
// second knife, coughing, blood, rot, eyes, hidden items, ruin, shavings, the coach and hints. Content
// that sets them loads; nothing reads them. The session holds one of these beside its working fields.
#pragma once

#include "engine/audio/audio_clip_container.h"
#include "engine/locale/localized_string.h"
#include "engine/render/material.h"
#include "frame/input/input_action_reference.h"
#include "potatoes/potato/data_only/potato_rot_config.h"

#include <string>
#include <vector>

// The order fixes the underlying numbers, Absolute 0 and Relative 1, so a mode inserted in front
// would shift them. Add new modes at the end.
enum class GamepadAimMode : uint8_t { Absolute, Relative };
// Spells out the enumerators a second time, so a new mode has to be added here as well.
ENUM_NAMES(GamepadAimMode, Absolute, Relative)

struct PeelSessionFeatures {
    // The static constants are absent from the RECORD list at the end: they are the same for each
    // instance and are not authored.
    static constexpr float LeanDeadZone = 0.3f;
    // In degrees, as the suffix says. The standard trigonometric functions take radians, so 20 has
    // to become about 0.349 first.
    static constexpr float SlotExitLeanDeg = 20;
    static constexpr float ChunkLifetime = 5;  ///< Seconds.
    static constexpr const char* ChainHoldPromptId = "peel.chain_hold";
    static constexpr const char* CoachOwnerId = "peel.coach";
    static constexpr int32_t CoachBasicsKnownAfter = 3;
    // Nine centimetres.
    static constexpr float LooseItemSize = 0.09f;        ///< Metres.
    // Six millimetres, measured in world space. A distance taken in the local space of a scaled
    // potato has to be converted before it is compared: at a scale of 2, 0.003 local is already
    // 0.006 here.
    static constexpr float RotBiteMarginWorld = 0.006f;  ///< Metres.
    static constexpr const char* DullPromptId = "peel.dull";
    // A preference is looked up by this exact text, so changing it would leave a value saved under
    // the old key unfound.
    static constexpr const char* ZoomPrefKey = "peel.zoomStep";
    static constexpr const char* PeelHintGroupId = "peel.session";

    // Unsteady hand and aim aids.
    float aimLeash = 0;
    // The initializer matters: without it, a default-initialized struct would hold an
    // indeterminate mode.
    GamepadAimMode gamepadAimMode = GamepadAimMode::Absolute;
    // The values for the absolute and the relative mode are stored side by side, so switching the
    // mode does not lose the tuning of the other.
    float gamepadAbsoluteReach = 0, gamepadAbsoluteFollow = 0, gamepadRelativeSensitivity = 0;
    float gamepadStickCurve = 0, gamepadPressedAimScale = 0, aimDriveIntentSpeed = 0;
    float potatoWobblePositionScale = 0, potatoWobbleRotationScale = 0, potatoWobbleFrequency = 0;
    // Blade marker and knife pose.
    int32_t maxSubsteps = 0;
    float strokeBreakDistance = 0, depthRearmAngle = 0, contactFollowMaxSpeed = 0;
    int32_t probeSteps = 0;
    float bladeNormalSmoothSpeed = 0, knifeHandBias = 0, knifeHandSmoothSpeed = 0, knifeHandMaxRoll = 0;
    float knifeMaxTurnSpeed = 0;
    // Mind the negatives: true in a debugNo field stands for the effect being off. The debug
    // switches start false, so a plain session asks for none of them.
    bool debugNoHandNoise = false, debugFreezeDriveDir = false, debugNoHandRoll = false, debugNoBodyPush = false;
    bool debugRawSurfaceNormal = false, debugNoPotatoWobble = false, debugTraceKnifePose = false;
    // Grab animation and bench stance.
    float grabDuration = 0;  ///< Seconds.
    Vec3 holdLocalEuler{0};  ///< Degrees.
    float stationStanceDuration = 0;
    // Coach.
    bool coachEnabled = false;
    // coachBlockerAt lacks the Seconds suffix of the three fields before it, so do not assume that
    // it shares their unit.
    float coachCutSeconds = 0, coachRotateSeconds = 0, coachMuscleSeconds = 0, coachBlockerAt = 0;
    LocalizedString coachCutLabel, coachRotateLabel, coachAutoRotateLabel, coachMuscleLabel, coachRotLabel;
    LocalizedString coachBloodLabel;
    // Cough.
    float coughShakeAmplitude = 0, coughShakeRotation = 0, coughShakeDuration = 0, coughShakeFrequency = 0;
    float coughGougeRadius = 0, coughGougeDepth = 0, coughGougeSpread = 0, coughBloodRadius = 0;
    float coughBloodVariance = 0;
    // Two separate integers, with nothing here to keep the minimum at or below the maximum. If
    // both ends count, 2 and 5 allow four different results.
    int32_t coughBloodCountMin = 0, coughBloodCountMax = 0;
    // Blood wipe and second knife.
    float bloodWipeStrokeLength = 0;  ///< Metres of blade travel.
    AssetRef<AudioClipContainer> bloodWipeSound;
    // The unlock flags in this struct start false, so a feature stays locked unless something sets
    // its flag.
    bool secondKnifeUnlocked = false;
    // Potato eyes.
    int32_t eyeCountMin = 0, eyeCountMax = 0;
    float eyeSize = 0, eyeSizeVariance = 0;
    AssetRef<Material> eyeMaterial;
    float eyePopRadius = 0, eyePopSpeed = 0;
    // The list may be empty, so a random pick has to check the size first; an index taken modulo a
    // size of zero is undefined.
    std::vector<AssetRef<AudioClipContainer>> eyePopSounds;
    // Hidden items.
    float hiddenItemRevealThreshold = 0;
    bool hiddenItemAwardOnRuin = false;
    // Three separate lengths. Played one after another, 0.5, 0.4 and 0.3 seconds add up to 1.2, so
    // lengthening one delays whatever follows it.
    float hiddenItemHighlightDuration = 0, hiddenItemFlyToHandDuration = 0, hiddenItemCollectDuration = 0;
    LocalizedString inspectRotateHintLabel, inspectPutAwayHintLabel, inspectDecideHintLabel;
    AssetRef<AudioClipContainer> hiddenItemFoundSound;
    // Muscle peel.
    float musclePeelTurnSpeed = 0, musclePeelContactSpeedScale = 0, musclePeelNormalSmoothScale = 0;
    // The second count spreads the scan of the first over frames: 16 directions at 4 a frame take
    // 4 frames, and 18 take 5 because the last frame is only partly used. A value of zero per
    // frame would never get through them.
    int32_t musclePeelDirCount = 0, musclePeelDirScansPerFrame = 0;
    float musclePeelPassAngle = 0, musclePeelReverseCost = 0, musclePeelRecheckSeconds = 0;
    int32_t musclePeelMaxPasses = 0;
    float musclePeelTargetTimeout = 0, musclePeelBlacklistSeconds = 0, musclePeelSeekSpeed = 0;
    float musclePeelGuardFactor = 0;
    // Goes with musclePeelLockedNotice below, the text for the locked case.
    bool musclePeelUnlocked = false;
    InputActionReference musclePeelHintAction;
    LocalizedString musclePeelHintLabel, musclePeelLockedNotice;
    // Pole peel.
    float polePeelAngle = 0, polePeelRingStep = 0;  ///< Degrees.
    // Spread over a full circle, 12 steps lie 30 degrees apart. Zero steps have no spacing, so a
    // division by this count needs a check.
    int32_t polePeelAzimuthSteps = 0;
    float polePeelRevealDuration = 0;
    // Rot.
    AssetRef<PotatoRotConfig> rotConfig;
    // Ruin.
    float ruinRemainingFraction = 0, ruinSplitFraction = 0, ruinPause = 0, ruinWind = 0;
    AssetRef<AudioClipContainer> ruinSound;
    // Off by default, so the shatter values below can be authored without asking for a shatter.
    bool ruinShatter = false;
    // Halving the size of pieces cut from the same volume gives about eight times as many, so a
    // small change here can run into ruinShatterMaxPieces.
    float ruinShatterPieceSize = 0;
    int32_t ruinShatterMaxPieces = 0;
    float ruinShatterSpeed = 0, ruinShatterGravityScale = 0, ruinShatterWindPull = 0, ruinShatterWander = 0;
    float ruinShatterDrag = 0, ruinShatterHold = 0, ruinShatterFade = 0;
    // Shavings and shave sound.
    float maxShavingLength = 0, shavingBreakAngle = 0, minShavingLength = 0, shavingSampleSpacing = 0;
    // The default rectangle has no area and so covers none of the texture until content sets it.
    Vec4 shavingUvSafeRect{0};
    // A mixer group given by name, as in VacuumAudio.
    std::string shaveMixerGroup;
    float shaveFadeSpeed = 0;
    // Stamina.
    float staminaDrainPerSecond = 0, staminaRegenPerSecond = 0, staminaRearmThreshold = 0;
    AssetRef<AudioClipContainer> staminaEmptySound;
    // Taking the frequency in hertz, 8 over a duration of 0.5 seconds gives 4 swings, so
    // shortening the shake also cuts the number of swings.
    float staminaEmptyVolume = 0, exhaustShakeAmplitude = 0, exhaustShakeFrequency = 0, exhaustShakeDuration = 0;
    // Tools.
    Ref<SceneObject> defaultTool;
    std::vector<Ref<SceneObject>> debugTools;
    // Automatic rotation and hold.
    bool autoRotateUnlocked = false;
    float autoRotateSpeed = 0;
    // Rotation and hold unlock separately, and each has its own locked notice, so one can be
    // available while the other still reports that it is locked.
    bool autoHoldUnlocked = false;
    LocalizedString autoRotateLockedNotice, autoHoldLockedNotice;
    // Zoom.
    std::vector<float> zoomSteps;
    // An index into zoomSteps: with three steps the valid values are 0 to 2. The list starts
    // empty, so even the default 0 has to be checked against its size.
    int32_t defaultZoomStep = 0;
    float zoomSmoothing = 0;
    LocalizedString zoomHintLabel;
    // World peel and hints.
    float dropForwardSpeed = 0;
    // Five actions stand against three labels: rotate and stop each have a second action, for the
    // stick or the pad, but no second label.
    InputActionReference peelHintAction, rotateHintAction, stopHintAction, rotateStickHintAction, stopPadHintAction;
    LocalizedString peelHintLabel, rotateHintLabel, stopHintLabel;
    // Names the fields in declaration order. The list is long and a field left out is easy to
    // overlook, so change both places together and keep the order, which makes them simple to
    // compare.
    RECORD(PeelSessionFeatures, aimLeash, gamepadAimMode, gamepadAbsoluteReach, gamepadAbsoluteFollow,
           gamepadRelativeSensitivity, gamepadStickCurve, gamepadPressedAimScale, aimDriveIntentSpeed,
           potatoWobblePositionScale, potatoWobbleRotationScale, potatoWobbleFrequency, maxSubsteps,
           strokeBreakDistance, depthRearmAngle, contactFollowMaxSpeed, probeSteps, bladeNormalSmoothSpeed,
           knifeHandBias, knifeHandSmoothSpeed, knifeHandMaxRoll, knifeMaxTurnSpeed, debugNoHandNoise,
           debugFreezeDriveDir, debugNoHandRoll, debugNoBodyPush, debugRawSurfaceNormal, debugNoPotatoWobble,
           debugTraceKnifePose, grabDuration, holdLocalEuler, stationStanceDuration, coachEnabled, coachCutSeconds,
           coachRotateSeconds, coachMuscleSeconds, coachBlockerAt, coachCutLabel, coachRotateLabel,
           coachAutoRotateLabel, coachMuscleLabel, coachRotLabel, coachBloodLabel, coughShakeAmplitude,
           coughShakeRotation, coughShakeDuration, coughShakeFrequency, coughGougeRadius, coughGougeDepth,
           coughGougeSpread, coughBloodRadius, coughBloodVariance, coughBloodCountMin, coughBloodCountMax,
           bloodWipeStrokeLength, bloodWipeSound, secondKnifeUnlocked, eyeCountMin, eyeCountMax, eyeSize,
           eyeSizeVariance, eyeMaterial, eyePopRadius, eyePopSpeed, eyePopSounds, hiddenItemRevealThreshold,
           hiddenItemAwardOnRuin, hiddenItemHighlightDuration, hiddenItemFlyToHandDuration, hiddenItemCollectDuration,
           inspectRotateHintLabel, inspectPutAwayHintLabel, inspectDecideHintLabel, hiddenItemFoundSound,
           musclePeelTurnSpeed, musclePeelContactSpeedScale, musclePeelNormalSmoothScale, musclePeelDirCount,
           musclePeelDirScansPerFrame, musclePeelPassAngle, musclePeelReverseCost, musclePeelRecheckSeconds,
           musclePeelMaxPasses, musclePeelTargetTimeout, musclePeelBlacklistSeconds, musclePeelSeekSpeed,
           musclePeelGuardFactor, musclePeelUnlocked, musclePeelHintAction, musclePeelHintLabel, musclePeelLockedNotice,
           polePeelAngle, polePeelRingStep, polePeelAzimuthSteps, polePeelRevealDuration, rotConfig,
           ruinRemainingFraction, ruinSplitFraction, ruinPause, ruinWind, ruinSound, ruinShatter, ruinShatterPieceSize,
           ruinShatterMaxPieces, ruinShatterSpeed, ruinShatterGravityScale, ruinShatterWindPull, ruinShatterWander,
           ruinShatterDrag, ruinShatterHold, ruinShatterFade, maxShavingLength, shavingBreakAngle, minShavingLength,
           shavingSampleSpacing, shavingUvSafeRect, shaveMixerGroup, shaveFadeSpeed, staminaDrainPerSecond,
           staminaRegenPerSecond, staminaRearmThreshold, staminaEmptySound, staminaEmptyVolume, exhaustShakeAmplitude,
           exhaustShakeFrequency, exhaustShakeDuration, defaultTool, debugTools, autoRotateUnlocked, autoRotateSpeed,
           autoHoldUnlocked, autoRotateLockedNotice, autoHoldLockedNotice, zoomSteps, defaultZoomStep, zoomSmoothing,
           zoomHintLabel, dropForwardSpeed, peelHintAction, rotateHintAction, stopHintAction, rotateStickHintAction,
           stopPadHintAction, peelHintLabel, rotateHintLabel, stopHintLabel)
};
