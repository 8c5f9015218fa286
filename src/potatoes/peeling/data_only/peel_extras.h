// The declared extras of peeling: the combo chain, counters, sounds, the stamped ticket, the whetstone
// and a heap of peeled potatoes. Authored data only, but for the combo colour that the popup asks.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_clip_container.h"
#include "engine/locale/localized_string.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_box.h"
#include "frame/input/input_action_reference.h"
#include "frame/player/data_only/inert_interactable.h"

#include <string>
#include <vector>

/// The combo chain: a clock per potato and a bonus for each one finished in time.
class PeelComboFire : public Component {
public:
    Ref<SceneObject> session;          ///< Empty: the peel session on this object, then in the scene.
    std::vector<float> tierSeconds;    ///< Seconds to finish a potato, per tier; the last one repeats.
    float minRemainingToArm = 0;       ///< Skin share of the threshold below which no clock is armed.
    std::vector<int64_t> tierBonuses;  ///< Hundredths of a ruble per chain position; the last one repeats.
    std::vector<Color> tierColors;     ///< Indexed as the bonuses.
    AssetRef<AudioClipContainer> stokeWhoosh, stokeTiers, fireLoop;
    std::vector<float> tierLoopVolumes, tierLoopPitches;
    float maxLoopVolume = 0, fullHeatPitch = 0, loopFade = 0, loopIdleVolume = 0;
    float lowPassClosedHz = 0, lowPassOpenHz = 0;
    float urgencyPitch = 0, urgencyVolume = 0, urgencyWobble = 0, urgencyWobbleHz = 0;
    float flareBoost = 0, flareDecay = 0, punchStep = 0, punchScale = 0, punchDuration = 0;
    AUTHORED(PeelComboFire, session, tierSeconds, minRemainingToArm, tierBonuses, tierColors, stokeWhoosh, stokeTiers,
             fireLoop, tierLoopVolumes, tierLoopPitches, maxLoopVolume, fullHeatPitch, loopFade, loopIdleVolume,
             lowPassClosedHz, lowPassOpenHz, urgencyPitch, urgencyVolume, urgencyWobble, urgencyWobbleHz, flareBoost,
             flareDecay, punchStep, punchScale, punchDuration)

    /// The colour of the tier whose bonus is `bonus`, among the first bonuses that have a colour; the last
    /// colour when none matches or there are no bonuses; white without colours.
    Color ColorForBonus(int64_t bonus) const;
};

/// Fires an authored event once a peel counter reaches a value.
class PeelCountTrigger : public Component {
public:
    uint8_t counter = 0;  ///< Which peel count it watches.
    int32_t atLeast = 0;
    WiredEvent<> onReached;
    AUTHORED(PeelCountTrigger, counter, atLeast, onReached)
};

/// A text gauge of a peel machine's fill.
class PeelMachineFillGauge : public Component {
public:
    Ref<SceneObject> machine;  ///< Empty: the machine on this object or a parent.
    Ref<Text> text;            ///< Empty: the text on this object.
    LocalizedString fullLabel;
    Color normalColor, fullColor;
    float refreshInterval = 0;  ///< Seconds.
    AUTHORED(PeelMachineFillGauge, machine, text, fullLabel, normalColor, fullColor, refreshInterval)
};

/// Rising ticks at peel-progress milestones and a finish sound.
class PeelProgressAudio : public Component {
public:
    Ref<SceneObject> session;
    std::vector<float> milestoneFractions;  ///< Ascending, as fractions of the completion threshold.
    std::vector<float> milestoneSemitones;
    AssetRef<AudioClipContainer> tickSound;
    float minTickInterval = 0;  ///< Seconds.
    AssetRef<AudioClipContainer> finishSound;
    std::vector<AssetRef<AudioClipContainer>> finishVariants;  ///< One at random, never twice in a row.
    float flowWindow = 0;                                      ///< Seconds.
    int32_t flowMilestoneCount = 0;
    AUTHORED(PeelProgressAudio, session, milestoneFractions, milestoneSemitones, tickSound, minTickInterval,
             finishSound, finishVariants, flowWindow, flowMilestoneCount)
};

/// A paper ticket in the peel view, stamped approved or ruined for each potato.
class PeelTicketFlow : public Component {
public:
    Ref<SceneObject> session;  ///< Empty: found in the scene.
    Ref<UiBox> ticket;         ///< The live ticket, cloned for the outgoing one.
    Ref<Image> stamp;
    AssetRef<Sprite> approvedSprite;
    Color approvedColor;
    AssetRef<Sprite> ruinedSprite;
    Color ruinedColor;
    Ref<UiBox> basinCoupon, rawCoupon;
    float stampDuration = 0, stampHold = 0, slideOutDuration = 0, slideInDuration = 0, fallbackSlide = 0;
    float ruinDrop = 0, punchScale = 0;
    AUTHORED(PeelTicketFlow, session, ticket, stamp, approvedSprite, approvedColor, ruinedSprite, ruinedColor,
             basinCoupon, rawCoupon, stampDuration, stampHold, slideOutDuration, slideInDuration, fallbackSlide,
             ruinDrop, punchScale)
};

/// A whetstone at the bench: dip the knife, grind a number of strokes, dip again.
class KnifeSharpener : public InertInteractable {
public:
    enum class Phase : uint8_t { Idle, Enter, Dip1, ToStone, Grind, ToWater, Dip2, Done };
    static constexpr const char* HintGroupId = "sharpen";

    Ref<Transform> standPoint, lookTarget, waterPoint, stoneStart, stoneEnd;
    float hoverHeight = 0, stoneLift = 0, stanceSeconds = 0, dipSeconds = 0, dipLowerSeconds = 0;
    int32_t strokesRequired = 0;
    float slideSensitivity = 0, strokeEndMargin = 0, followRate = 0, travelRate = 0, doneSeconds = 0;
    LocalizedString objectName, prompt, dipHint, grindHint, slideHint, closeHint;
    InputActionReference pressHintAction, closeHintAction, closePadHintAction;
    Ref<SceneObject> water;
    float dipRippleStrength = 0, liftRippleStrength = 0, rippleRadius = 0, dripSeconds = 0;
    Vec2 dripInterval{0};
    float dripRippleStrength = 0;
    Ref<MeshRenderer> stoneRenderer;
    float wetDarken = 0, wetSmoothness = 0, stoneDryPerSecond = 0, stoneDryPerStroke = 0, pressedSlideFactor = 0;
    float fullStrokeSpeed = 0, minStrokeSpeed = 0, chatterAmplitude = 0, chatterRoll = 0, chatterFrequency = 0;
    float strokeShakeAmplitude = 0, strokeShakeAngle = 0;
    std::vector<AssetRef<AudioClip>> dipClips, liftClips, dripClips, strokeClips;
    float dipVolume = 0, liftVolume = 0, waterPitch = 0, dripVolume = 0, strokeVolume = 0;
    AssetRef<AudioClipContainer> doneSound;
    AUTHORED_EXTENDS(KnifeSharpener, InteractableBehaviour, standPoint, lookTarget, waterPoint, stoneStart, stoneEnd,
                     hoverHeight, stoneLift, stanceSeconds, dipSeconds, dipLowerSeconds, strokesRequired,
                     slideSensitivity, strokeEndMargin, followRate, travelRate, doneSeconds, objectName, prompt,
                     dipHint, grindHint, slideHint, closeHint, pressHintAction, closeHintAction, closePadHintAction,
                     water, dipRippleStrength, liftRippleStrength, rippleRadius, dripSeconds, dripInterval,
                     dripRippleStrength, stoneRenderer, wetDarken, wetSmoothness, stoneDryPerSecond, stoneDryPerStroke,
                     pressedSlideFactor, fullStrokeSpeed, minStrokeSpeed, chatterAmplitude, chatterRoll,
                     chatterFrequency, strokeShakeAmplitude, strokeShakeAngle, dipClips, liftClips, dripClips,
                     strokeClips, dipVolume, liftVolume, waterPitch, dripVolume, strokeVolume, doneSound)
};

/// A heap of peeled potato meshes filling a container.
class PeeledPotatoLoad : public Component {
public:
    std::vector<AssetRef<Mesh>> potatoMeshes;
    Vec3 interiorCenter{0};
    Vec2 interiorSize{0};
    float wallHeight = 0, ridgeHeight = 0, spacing = 0;
    Vec2 scaleRange{0};
    float maxTilt = 0, fillerDepth = 0;
    int32_t seed = 0;
    AUTHORED(PeeledPotatoLoad, potatoMeshes, interiorCenter, interiorSize, wallHeight, ridgeHeight, spacing, scaleRange,
             maxTilt, fillerDepth, seed)
};

/// The edge sharpness kept per knife family.
namespace KnifeSharpness {
inline constexpr float DullThreshold = 0.001f;
}
