// The player's declared afflictions: the cold, a cough and the smoking habit. Authored data only.
#pragma once

#include "engine/audio/audio_clip_container.h"
#include "engine/locale/localized_string.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "frame/data_only/subtitle_cue.h"

#include <string>
#include <vector>

/// The player's warmth in the cold, with frosted screen edges, visible breath and freezing to death.
class BodyTemperature : public Component {
public:
    struct BreathClip {
        AssetRef<AudioClipContainer> sound;
        float exhaleAt = 0, exhaleSeconds = 0;  ///< Seconds into the clip.
        RECORD(BreathClip, sound, exhaleAt, exhaleSeconds)
    };

    float breathAtFrost = 0;  ///< Screen frost, 0 to 1, at which breathing shows.
    std::vector<BreathClip> breathClips;
    Vec2 breathPause{0};  ///< Seconds after a clip: x frozen through, y just cold.
    float breathQuietVolume = 0, breathAfterCough = 0;
    AssetRef<Material> breathMaterial;
    Vec3 breathMouthLocal{0};  ///< Camera-local.
    float breathRate = 0;      ///< Particles a second.
    Color breathColor;
    bool canFreezeToDeath = false;  ///< Off: the cold only slows and frosts.
    float drowsyBelow = 0, secondsFrozenToDeath = 0, blinkInterval = 0, deathFadeSeconds = 0, deathBlackHold = 0;
    float deathSink = 0;
    LocalizedString drowsyNotice, frozenNotice;
    bool firstChillGuide = false;
    std::string doorTargetId;
    float guideDoneAbove = 0;
    LocalizedString guideGoInsideHint, guideShutDoorHint, guideWaitHint;
    std::string frostShader;
    float frostFollow = 0;
    int32_t frostTextureSize = 0;
    float frostScale = 0, frostRefract = 0, frostBend = 0, frostBlur = 0;
    Color iceColor, tintUnderIce;
    float frostOpacity = 0, frostReach = 0;
    Ref<SceneObject> player;
    std::vector<std::string> indoorZones;  ///< Zone identifiers that count as indoors.
    std::vector<Ref<SceneObject>> doors;   ///< Sliding doors to the yard.
    std::string stormFlag;                 ///< A story flag's name.
    float outsideSecondsToFreeze = 0, stormChillScale = 0, roomCoolSeconds = 0, roomRecoverSeconds = 0;
    float draughtSecondsToFreeze = 0, secondsToWarm = 0, flameSecondsToWarm = 0, coatSecondsToWarm = 0;
    float slowBelow = 0, frozenSpeedScale = 0, frostBelow = 0;
    LocalizedString freezingNotice;
    AUTHORED(BodyTemperature, breathAtFrost, breathClips, breathPause, breathQuietVolume, breathAfterCough,
             breathMaterial, breathMouthLocal, breathRate, breathColor, canFreezeToDeath, drowsyBelow,
             secondsFrozenToDeath, blinkInterval, deathFadeSeconds, deathBlackHold, deathSink, drowsyNotice,
             frozenNotice, firstChillGuide, doorTargetId, guideDoneAbove, guideGoInsideHint, guideShutDoorHint,
             guideWaitHint, frostShader, frostFollow, frostTextureSize, frostScale, frostRefract, frostBend, frostBlur,
             iceColor, tintUnderIce, frostOpacity, frostReach, player, indoorZones, doors, stormFlag,
             outsideSecondsToFreeze, stormChillScale, roomCoolSeconds, roomRecoverSeconds, draughtSecondsToFreeze,
             secondsToWarm, flameSecondsToWarm, coatSecondsToWarm, slowBelow, frozenSpeedScale, frostBelow,
             freezingNotice)
};

/// A cough that comes in fits at random intervals and shakes the camera, until it is cured.
class CoughAffliction : public Component {
public:
    Ref<SceneObject> player;
    Ref<SceneObject> cameraShake;  ///< Empty: one added to the player's camera.
    bool afflicted = false;
    float intervalMin = 0, intervalMax = 0;  ///< Seconds between fits.
    float firstDelay = 0;                    ///< Seconds before the first cough.
    int32_t quietUntilHandPeeled = 0;        ///< No cough until this many potatoes were peeled by hand.
    int32_t coughsPerFitMin = 0, coughsPerFitMax = 0;
    float fitSpacing = 0;                     ///< Seconds.
    AssetRef<AudioClipContainer> coughSound;  ///< Empty: silent; the shake still happens.
    float shakeAmplitude = 0;                 ///< Metres.
    float shakeAngle = 0;                     ///< Degrees.
    float shakeDuration = 0, shakeFrequency = 0;
    AUTHORED(CoughAffliction, player, cameraShake, afflicted, intervalMin, intervalMax, firstDelay,
             quietUntilHandPeeled, coughsPerFitMin, coughsPerFitMax, fitSpacing, coughSound, shakeAmplitude, shakeAngle,
             shakeDuration, shakeFrequency)
};

/// Smoke breaks: a craving after so many peeled potatoes, ended by a cigarette smoked outside.
class SmokeBreak : public Component {
public:
    enum class Phase : uint8_t { Idle, Craving, Voluntary };

    AssetRef<Template> cigarettePrefab, emberSmokePrefab;
    float emberScale = 0;
    Vec3 cigaretteScale{0}, restPosition{0}, restEuler{0}, mouthPosition{0}, mouthEuler{0}, stowedPosition{0};
    float poseSmoothing = 0;
    AssetRef<Texture> cigaretteAlbedo, cigaretteNormal, cigarettePackedRGBA;
    std::string burnShader;
    float burnLength = 0, coalWidth = 0, charWidth = 0, ashLength = 0;  ///< Metres.
    float maxAshSleeveLength = 0, ashGrowthDelay = 0, ashEdgeRoughness = 0, ashLayerStrength = 0, ashTipBreakup = 0;
    float ashSurfaceCollapse = 0, ashVariation = 0, ashGrainScale = 0, ashCrackStrength = 0;
    Color ashBaseColor, ashLightColor, ashDarkColor;
    float crackDensity = 0;
    Color coalColor;
    float idleGlow = 0, idleHeat = 0, heatRise = 0, heatFall = 0, flickDelay = 0;
    Vec3 flickVelocity{0};  ///< Camera space.
    float flickSpin = 0, flickMass = 0, buttSmokeSeconds = 0, buttLifetime = 0;
    AssetRef<AudioClipContainer> flickSound, burnSound;
    float burnFadeIn = 0, burnFadeOut = 0;
    Ref<SceneObject> player;
    float delayPerCigarette = 0, maxDelay = 0;  ///< Shares of the gap to the next craving.
    LocalizedString anytimeNotice, outsideNotice, throwHint;
    std::vector<std::string> indoorZones;
    SubtitleCue cravingLine, reminderLine;
    float reminderInterval = 0;
    SubtitleCue reliefLine;
    LocalizedString inhaleHint;
    float greyFadeIn = 0, greyFollow = 0;
    std::string greyShader;
    float greyAmount = 0, greyDarken = 0, heldVignette = 0;
    float inhaleSeconds = 0, nicotinePerLungful = 0, holdLimit = 0, minLungful = 0;
    std::vector<AssetRef<AudioClipContainer>> coughSounds;
    int32_t coughsMin = 0, coughsMax = 0;
    float coughSpacing = 0, shakeAmplitude = 0, shakeAngle = 0, shakeDuration = 0, shakeFrequency = 0;
    AssetRef<Template> exhaleSmokePrefab;
    float exhaleScale = 0;
    Vec3 mouthLocal{0};
    float exhaleLifetime = 0;
    AssetRef<AudioClipContainer> lightSound, exhaleSound;
    AUTHORED(SmokeBreak, cigarettePrefab, emberSmokePrefab, emberScale, cigaretteScale, restPosition, restEuler,
             mouthPosition, mouthEuler, stowedPosition, poseSmoothing, cigaretteAlbedo, cigaretteNormal,
             cigarettePackedRGBA, burnShader, burnLength, coalWidth, charWidth, ashLength, maxAshSleeveLength,
             ashGrowthDelay, ashEdgeRoughness, ashLayerStrength, ashTipBreakup, ashSurfaceCollapse, ashVariation,
             ashGrainScale, ashCrackStrength, ashBaseColor, ashLightColor, ashDarkColor, crackDensity, coalColor,
             idleGlow, idleHeat, heatRise, heatFall, flickDelay, flickVelocity, flickSpin, flickMass, buttSmokeSeconds,
             buttLifetime, flickSound, burnSound, burnFadeIn, burnFadeOut, player, delayPerCigarette, maxDelay,
             anytimeNotice, outsideNotice, throwHint, indoorZones, cravingLine, reminderLine, reminderInterval,
             reliefLine, inhaleHint, greyFadeIn, greyFollow, greyShader, greyAmount, greyDarken, heldVignette,
             inhaleSeconds, nicotinePerLungful, holdLimit, minLungful, coughSounds, coughsMin, coughsMax, coughSpacing,
             shakeAmplitude, shakeAngle, shakeDuration, shakeFrequency, exhaleSmokePrefab, exhaleScale, mouthLocal,
             exhaleLifetime, lightSound, exhaleSound)
};
