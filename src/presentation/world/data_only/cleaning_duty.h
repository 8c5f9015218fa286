// The recurring floor cleanup with its mop, bucket, strands and dust. Authored data only.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_clip_container.h"
#include "engine/locale/localized_string.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "frame/data_only/subtitle_cue.h"
#include "frame/input/input_action_reference.h"
#include "frame/player/data_only/inert_interactable.h"
#include "progression/quests/quest_id.h"

#include <string>
#include <vector>

/// The mandatory floor cleanup, called after so many hand-peeled potatoes.
class CleanupDuty : public Component {
public:
    static constexpr int32_t Priority = 30;

    Ref<SceneObject> dust;                 ///< The room's dust field.
    std::vector<int32_t> peelsPerCleanup;  ///< Before the first, after it, then the last from then on.
    float settleSeconds = 0;
    float wipeCredit = 0;  ///< 0: off.
    float dueFillSeconds = 0;
    float targetFraction = 0;  ///< The share of the dust that reads as 100 % in the alert.
    float mandatoryAt = 0;     ///< Dirtiness, 0 to 1, at which a called duty starts measuring.
    float maxFillWait = 0;     ///< Seconds.
    QuestId startQuest = QuestId::FirstPeels;
    Ref<SceneObject> startReveal;  ///< Empty: found in the scene.
    AssetRef<AudioClipContainer> announcement;
    float announcementVolume = 0;
    std::vector<SubtitleCue> announcementCues;
    int32_t guidedCleanups = 0;  ///< 0: never.
    std::string bucketTargetId;
    float dipDoneEfficiency = 0;
    LocalizedString takeMopHint, dipMopHint, peelLockedNotice, alertTitle, alertLine, doneLine;
    AssetRef<AudioClipContainer> startSound, doneSound;
    Ref<SceneObject> indicators;
    AUTHORED(CleanupDuty, dust, peelsPerCleanup, settleSeconds, wipeCredit, dueFillSeconds, targetFraction, mandatoryAt,
             maxFillWait, startQuest, startReveal, announcement, announcementVolume, announcementCues, guidedCleanups,
             bucketTargetId, dipDoneEfficiency, takeMopHint, dipMopHint, peelLockedNotice, alertTitle, alertLine,
             doneLine, startSound, doneSound, indicators)
};

/// The mop in the player's hands: it scrubs, is dunked and rinsed, and wipes dust and shavings.
class Mop : public Component {
public:
    static constexpr const char* HintGroupId = "tool.mop";

    Ref<Transform> head, handle, strands;
    AssetRef<Material> handleMaterial, headMaterial, strandMaterial;
    float handleRadius = 0, headRadius = 0, headHeight = 0;
    Vec3 gripLocal{0};
    float handleBeyondGrip = 0, reach = 0, sideOffset = 0;
    LayerMask groundMask;
    float maxDrop = 0, floorBand = 0, backOffStep = 0, bucketReach = 0, follow = 0, pressHeight = 0;
    float liftHeight = 0, dunkDepth = 0, hoverAboveRim = 0;
    float aimBelow = 0;  ///< Degrees below the crosshair.
    float artScale = 0, airHold = 0, airBlendDegrees = 0, handleSplitY = 0;
    float restGrip = 0, restDepth = 0, restSettle = 0, restSoak = 0;
    float scrubWidth = 0, scrubDepth = 0;
    float scrubFrequency = 0;  ///< Figures of eight a second.
    float scrubEase = 0, dunkChurn = 0;
    float wipeRadius = 0, wipeRate = 0, minSlide = 0, wetWorking = 0, dirtPenalty = 0, wetUsePerSecond = 0;
    float dirtPerDust = 0, floorWetRate = 0, soakRate = 0, rinseRate = 0, waterDirtShare = 0;
    float hoverAboveChannel = 0, channelSplashSpeed = 0;
    float channelOffenceShare = 0;  ///< Share of the cotton under the channel's water that counts as a dunk.
    float channelOffenceSeconds = 0;
    AssetRef<AudioClipContainer> smackSound;
    std::vector<AssetRef<AudioClipContainer>> swipeSounds;
    float landedShare = 0, smackFullSpeed = 0, smackCooldown = 0, swipeMaxDuration = 0, swipePitchJitter = 0;
    Vec2 dripInterval{0};
    float shavingMargin = 0, shavingInterval = 0;
    int32_t shavingsPerKopek = 0;  ///< Shavings wiped up for each hundredth paid; 0: no pay.
    Color shavingRewardColor;
    InputActionReference mopActionRef;
    LocalizedString mopLabel, dipLabel, dryNotice, dirtyNotice;
    float nagBelow = 0, nagInterval = 0;
    Ref<SceneObject> player, field;  ///< Empty: found.
    AUTHORED(Mop, head, handle, strands, handleMaterial, headMaterial, strandMaterial, handleRadius, headRadius,
             headHeight, gripLocal, handleBeyondGrip, reach, sideOffset, groundMask, maxDrop, floorBand, backOffStep,
             bucketReach, follow, pressHeight, liftHeight, dunkDepth, hoverAboveRim, aimBelow, artScale, airHold,
             airBlendDegrees, handleSplitY, restGrip, restDepth, restSettle, restSoak, scrubWidth, scrubDepth,
             scrubFrequency, scrubEase, dunkChurn, wipeRadius, wipeRate, minSlide, wetWorking, dirtPenalty,
             wetUsePerSecond, dirtPerDust, floorWetRate, soakRate, rinseRate, waterDirtShare, hoverAboveChannel,
             channelSplashSpeed, channelOffenceShare, channelOffenceSeconds, smackSound, swipeSounds, landedShare,
             smackFullSpeed, smackCooldown, swipeMaxDuration, swipePitchJitter, dripInterval, shavingMargin,
             shavingInterval, shavingsPerKopek, shavingRewardColor, mopActionRef, mopLabel, dipLabel, dryNotice,
             dirtyNotice, nagBelow, nagInterval, player, field)
};

/// The bucket of water the mop is dunked and rests in.
class MopBucket : public Component {
public:
    float innerRadius = 0, wallRadius = 0, bottomHeight = 0, rimHeight = 0, waterHeight = 0;
    Ref<MeshRenderer> water;
    Ref<SceneObject> channel;  ///< An optional ripple simulation.
    float dipRippleStrength = 0, liftRippleStrength = 0, rippleRadius = 0;
    Color dirtyShallowColor, dirtyDeepColor;
    float bobHeight = 0, bobDamping = 0, bobFrequency = 0;
    std::vector<AssetRef<AudioClip>> dipClips;
    float dipVolume = 0;
    std::vector<AssetRef<AudioClip>> dipOutClips;
    float dipOutVolume = 0, soundCooldown = 0;
    AUTHORED(MopBucket, innerRadius, wallRadius, bottomHeight, rimHeight, waterHeight, water, channel,
             dipRippleStrength, liftRippleStrength, rippleRadius, dirtyShallowColor, dirtyDeepColor, bobHeight,
             bobDamping, bobFrequency, dipClips, dipVolume, dipOutClips, dipOutVolume, soundCooldown)
};

/// Where the mop is taken from the bucket and put back.
class MopStation : public InertInteractable {
public:
    Ref<Transform> anchor;  ///< Where the bucket stands; empty: the object named by `anchorName`.
    std::string anchorName, targetId;
    LocalizedString takePrompt, returnPrompt;
    AUTHORED_EXTENDS(MopStation, InteractableBehaviour, anchor, anchorName, targetId, takePrompt, returnPrompt)
};

/// The mop's cotton as chains of particles, drawn as a generated mesh.
class MopStrands : public Component {
public:
    static constexpr int32_t Sides = 6, Ring = 7, JobBatch = 8;

    int32_t strandCount = 0, segments = 0;
    float length = 0, rootRadius = 0, rootHalfSize = 0, rootSplay = 0, thickness = 0, tipTaper = 0;
    float lengthJitter = 0, regionalWear = 0, wearRegionScale = 0, rootJitter = 0;
    Vec3 gravity{0};
    float step = 0;
    int32_t iterations = 0;
    Vec2 velocityKeep{0}, bend{0};  ///< Dry, wet.
    float rootStiffness = 0;
    Vec2 friction{0};  ///< Dry, wet.
    float wetClump = 0, waterDrag = 0, buoyancy = 0, floorSpread = 0;
    Color dryColor, wetColor, dirtColor;
    float smoothness = 0;
    AUTHORED(MopStrands, strandCount, segments, length, rootRadius, rootHalfSize, rootSplay, thickness, tipTaper,
             lengthJitter, regionalWear, wearRegionScale, rootJitter, gravity, step, iterations, velocityKeep, bend,
             rootStiffness, friction, wetClump, waterDrag, buoyancy, floorSpread, dryColor, wetColor, dirtColor,
             smoothness)
};

/// The dust on a room's floor as a coverage grid drawn through a decal.
class DustField : public Component {
public:
    static constexpr float DebrisDepthSlack = 0.1f;
    static constexpr int32_t ProbeStep = 2;

    std::vector<AssetRef<Material>> debrisMaterials;
    float debrisTexelSize = 0, debrisWeight = 0;
    bool debrisStartsFull = false;
    float debrisBreakUp = 0, texelSize = 0;
    LayerMask floorMask;
    float floorTolerance = 0, dustProbeHeight = 0, reachProbeHeight = 0;
    AssetRef<Material> decalMaterial;
    Color dustColor;
    float dustSmoothness = 0;
    int32_t drawOrder = 0;
    float projectionDepth = 0, baseThickness = 0, patchScale = 0, edgeBuildUp = 0, edgeBoost = 0, clumpScale = 0;
    float clumpAmount = 0, grainAmount = 0, coverThreshold = 0, coverSharpness = 0, maxCover = 0, fadeDuration = 0;
    Color wetColor;
    float wetSmoothness = 0, wetMaxCover = 0, wetDryPerSecond = 0, wetDryInterval = 0;
    float cleanSnap = 0;  ///< Dust left under this share snaps to clean.
    float stripeWidth = 0, stripeContrast = 0;
    AUTHORED(DustField, debrisMaterials, debrisTexelSize, debrisWeight, debrisStartsFull, debrisBreakUp, texelSize,
             floorMask, floorTolerance, dustProbeHeight, reachProbeHeight, decalMaterial, dustColor, dustSmoothness,
             drawOrder, projectionDepth, baseThickness, patchScale, edgeBuildUp, edgeBoost, clumpScale, clumpAmount,
             grainAmount, coverThreshold, coverSharpness, maxCover, fadeDuration, wetColor, wetSmoothness, wetMaxCover,
             wetDryPerSecond, wetDryInterval, cleanSnap, stripeWidth, stripeContrast)
};
