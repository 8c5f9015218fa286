// The physical letter road, declared without behaviour: envelopes cut open with a blade, the opening
// sequence, printed sheets and paper notes, the cork board, and a fill light for reading in the dark.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_clip_container.h"
#include "engine/locale/localized_string.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "frame/input/input_action_reference.h"
#include "frame/player/data_only/inert_interactable.h"

#include <string>
#include <vector>

/// What a letter is printed on: a flat sheet whose readable face is +y, with its print area and rules.
struct LetterPaper {
    AssetRef<Mesh> mesh;
    AssetRef<Material> material;
    float yaw = 0;    ///< Degrees that put the texture's top edge on the page's +z.
    Vec4 margins{0};  ///< Fractions of the page: left, top, right, bottom.
    float fontSize = 0, minFontSize = 0;
    bool ruled = false;
    float firstRule = 0, rulePitch = 0;
    RECORD(LetterPaper, mesh, material, yaw, margins, fontSize, minFontSize, ruled, firstRule, rulePitch)
};

/// An envelope at a mailbox drop point, cut open along its dashed line.
class LetterEnvelope : public InertInteractable {
public:
    static constexpr float CompleteAt = 0.98f;  ///< Share of the cut line at which the cut is complete.

    LocalizedString prompt;
    Ref<MeshRenderer> body;
    Ref<Transform> cutStart, cutEnd, flapStrip, sheet;
    AssetRef<LetterPaper> sheetPaper;
    float sheetTravel = 0;
    AssetRef<Material> markMaterial;
    Color dashColor, slitColor;
    int32_t dashCount = 0;
    float markWidth = 0;
    Color dashBlinkColor;
    float dashBlinkRate = 0;
    bool splitBodyMesh = false;
    int32_t stripColumns = 0;
    float liftSpan = 0, liftAngle = 0, curlAngle = 0, dropHeight = 0, dropSeconds = 0;
    AUTHORED_EXTENDS(LetterEnvelope, InteractableBehaviour, prompt, body, cutStart, cutEnd, flapStrip, sheet,
                     sheetPaper, sheetTravel, markMaterial, dashColor, slitColor, dashCount, markWidth, dashBlinkColor,
                     dashBlinkRate, splitBodyMesh, stripColumns, liftSpan, liftAngle, curlAngle, dropHeight,
                     dropSeconds)
};

/// The envelope-opening sequence: fly in, cut, pull, read, reply and fly out.
class LetterOpeningSession : public Component {
public:
    enum class Phase : int32_t { Idle, FlyIn, Cut, Pull, Reveal, Read, FlyOut, Reply };
    static constexpr const char* CoachOwnerId = "letter.coach";
    static constexpr const char* HintGroupId = "letter";

    Ref<SceneObject> player, crosshair;
    AssetRef<Template> sheetPrefab;
    Vec3 envelopeOffset{0}, sheetOffset{0};
    float flyInSeconds = 0, flyOutSeconds = 0, revealSeconds = 0, aimSensitivity = 0;
    float toleranceViewport = 0, padToleranceScale = 0, padAssist = 0, roughThreshold = 0, tornThreshold = 0;
    float snipEvery = 0, pullSensitivity = 0, choiceDelay = 0;
    AssetRef<AudioClipContainer> snipSound, tearSound;
    std::vector<AssetRef<AudioClipContainer>> snipVariants;
    AssetRef<AudioClipContainer> cutDoneSound;
    AssetRef<AudioClip> cutLoop;
    float cutLoopVolume = 0, cutLoopGrace = 0, cutLoopFadeSpeed = 0;
    std::string cutLoopMixer;
    AssetRef<AudioClipContainer> pullSound, unfoldSound, replyWriteSound;
    std::vector<AssetRef<AudioClipContainer>> replyPostSounds;
    float replyPlaceSeconds = 0, replyPlaceArc = 0, replyWriteSeconds = 0, replyWriteWobble = 0;
    float replyFoldSeconds = 0, replyFoldScale = 0, replySlideSeconds = 0, replySlideDepth = 0;
    LocalizedString cutHint, pullHint, closeHint;
    InputActionReference attackHintAction, closeHintAction, closePadHintAction;
    bool coachEnabled = false;
    float coachStuckSeconds = 0, coachGhostSeconds = 0, coachPullTravel = 0;
    AUTHORED(LetterOpeningSession, player, crosshair, sheetPrefab, envelopeOffset, sheetOffset, flyInSeconds,
             flyOutSeconds, revealSeconds, aimSensitivity, toleranceViewport, padToleranceScale, padAssist,
             roughThreshold, tornThreshold, snipEvery, pullSensitivity, choiceDelay, snipSound, tearSound, snipVariants,
             cutDoneSound, cutLoop, cutLoopVolume, cutLoopGrace, cutLoopFadeSpeed, cutLoopMixer, pullSound, unfoldSound,
             replyWriteSound, replyPostSounds, replyPlaceSeconds, replyPlaceArc, replyWriteSeconds, replyWriteWobble,
             replyFoldSeconds, replyFoldScale, replySlideSeconds, replySlideDepth, cutHint, pullHint, closeHint,
             attackHintAction, closeHintAction, closePadHintAction, coachEnabled, coachStuckSeconds, coachGhostSeconds,
             coachPullTravel)
};

/// The printed sheet a letter is read on, its text projected onto the paper.
class LetterSheet : public Component {
public:
    AssetRef<LetterPaper> paper, defaultPaper;
    Vec2 pageSize{0};  ///< Metres when no paper is set; A4 is 0.21 by 0.297.
    std::string font;
    float fontSize = 0, minFontSize = 0;
    Color inkColor;
    float lineSpacing = 0;
    Vec4 margins{0};  ///< Texture pixels: left, top, right, bottom.
    int32_t textureHeight = 0;
    AssetRef<Material> pictureMaterial;
    float pictureGap = 0, pictureTilt = 0;
    AssetRef<Template> photoModel;
    float photoYaw = 0, photoLift = 0;
    AssetRef<Template> decalTemplate;
    float projectionDepth = 0;
    int32_t textRenderLayer = 0;
    AUTHORED(LetterSheet, paper, defaultPaper, pageSize, font, fontSize, minFontSize, inkColor, lineSpacing, margins,
             textureHeight, pictureMaterial, pictureGap, pictureTilt, photoModel, photoYaw, photoLift, decalTemplate,
             projectionDepth, textRenderLayer)
};

/// The cork board where read letters are pinned.
class LetterBoard : public Component {
public:
    static constexpr int32_t ReservedSlots = 1;  ///< Slot 0, the middle, is the desk paper's.

    AssetRef<Template> pagePrefab;
    Ref<Transform> surface;
    Vec2 area{0};
    float pageScale = 0;
    Vec2 grid{0};  ///< Columns and rows of slots.
    Vec2 jitter{0};
    float tilt = 0, standOff = 0;
    int32_t restResolution = 0;
    float flyInDistance = 0, flyInSeconds = 0;
    AUTHORED(LetterBoard, pagePrefab, surface, area, pageScale, grid, jitter, tilt, standOff, restResolution,
             flyInDistance, flyInSeconds)
};

/// A crumpled note found in a potato and smoothed out in the hand.
class PaperNote : public Component {
public:
    Ref<MeshRenderer> paper;
    std::string unfoldBlendShape;  ///< From a crumpled ball at 0 to a flat sheet at 100.
    Ref<Text> label;
    LocalizedString message;
    float unfoldSeconds = 0, foldSeconds = 0, openWidth = 0, openLift = 0, textFrom = 0;
    AssetRef<Material> inkMaterial;
    std::string inkFont;
    float inkFontSize = 0, inkMinFontSize = 0;  ///< Texture pixels at the sheet's full height.
    bool inkBold = false;
    float inkLineSpacing = 0;
    Vec4 inkMargins{0};
    Color inkColor;
    int32_t inkTextureSize = 0, inkRenderLayer = 0;
    AUTHORED(PaperNote, paper, unfoldBlendShape, label, message, unfoldSeconds, foldSeconds, openWidth, openLift,
             textFrom, inkMaterial, inkFont, inkFontSize, inkMinFontSize, inkBold, inkLineSpacing, inkMargins, inkColor,
             inkTextureSize, inkRenderLayer)
};

/// A soft fill light behind the eyes that brings a page being read up to a target level.
class ReadingLight : public Component {
public:
    Vec3 offset{0};
    float spotAngle = 0, innerShare = 0, range = 0;
    Color color;
    float targetLevel = 0, minIntensity = 0, maxIntensity = 0;
    float measureEvery = 0, followSeconds = 0, fadeSeconds = 0;  ///< Seconds.
    float maxLevel = 0, minTint = 0;
    AUTHORED(ReadingLight, offset, spotAngle, innerShare, range, color, targetLevel, minIntensity, maxIntensity,
             measureEvery, followSeconds, fadeSeconds, maxLevel, minTint)
};

/// The cut grading of an envelope.
namespace LetterCutTracker {
inline constexpr float MaxStepPerFrame = 0.15f;
}

/// Keeps a page held up to the eyes inside the view.
namespace ReadingFit {
inline constexpr float BandGap = 0.015f;
inline constexpr float TopMargin = 0.03f;
inline constexpr float EaseSeconds = 0.3f;
}  // namespace ReadingFit
