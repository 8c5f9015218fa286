// Story moments that take the camera, letterbox bars and subtitles: declared with their data; no shot
// is filmed and no line is captioned in this build.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_clip_container.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/curve.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_group.h"
#include "frame/data_only/subtitle_cue.h"

#include <string>
#include <vector>

/// Asks the subtitle display to show a line.
struct SubtitleShowEvent {
    int32_t Handle = 0;
    std::string Speaker, Text;
    float Duration = 0;      ///< Seconds.
    bool Interrupt = false;  ///< Replaces what is on screen instead of queueing.
};

/// Asks the subtitle display to take a line down.
struct SubtitleHideEvent {
    int32_t Handle = 0;
};

/// The timing of captions.
namespace Subtitles {
inline constexpr float MinDuration = 1.2f;           ///< Seconds.
inline constexpr float BaseDuration = 0.6f;          ///< Seconds.
inline constexpr float SecondsPerCharacter = 0.06f;  ///< Seconds.
}  // namespace Subtitles

/// Would show subtitle lines one at a time, above whatever covers the bottom of the screen.
class SubtitleHUD : public Component {
public:
    Ref<UiGroup> group;
    Ref<Text> label;
    Color textColor, speakerColor;
    std::string speakerSeparator;
    Color backgroundColor;
    Vec2 backgroundPadding{0};
    float fadeSpeed = 0, gapBetweenLines = 0;
    int32_t maxQueued = 0;
    bool useUnscaledTime = false, avoidBottomOccupants = false;
    float offsetAboveOccupant = 0, liftSpeed = 0, maxLift = 0;
    AUTHORED(SubtitleHUD, group, label, textColor, speakerColor, speakerSeparator, backgroundColor, backgroundPadding,
             fadeSpeed, gapBetweenLines, maxQueued, useUnscaledTime, avoidBottomOccupants, offsetAboveOccupant,
             liftSpeed, maxLift)
};

/// Timed lines, with an optional voice clip.
class SubtitleSequence : public Component {
public:
    struct Entry {
        float time = 0;  ///< Seconds after the sequence starts.
        SubtitleCue cue;
        RECORD(Entry, time, cue)
    };

    std::vector<Entry> entries;  ///< In order of their start.
    AssetRef<AudioClip> voice;
    Ref<AudioSource> voiceSource;
    bool interrupt = false, playOnEnable = false;
    AUTHORED(SubtitleSequence, entries, voice, voiceSource, interrupt, playOnEnable)
};

/// Letterbox strips at the top and bottom of the screen.
class CinematicBars : public Component {
public:
    AUTHORED(CinematicBars)
};

/// Keeps a screen element above the letterbox bars.
class AboveCinematicBars : public Component {
public:
    AUTHORED(AboveCinematicBars)
};

/// The opening shot of a fresh start: a walk in through the door and a sweep of the room.
class IntroCinematic : public Component {
public:
    static constexpr bool EditorSkipOnFreshStart = false;

    bool startBlack = false;
    float fadeInSeconds = 0, blackHoldSeconds = 0;
    Ref<Transform> walkStart;
    float walkSpeed = 0, walkAccelSeconds = 0;
    Ref<SceneObject> entryDoor;
    float doorCloseDistance = 0, walkStride = 0, walkSettleSeconds = 0;
    Ref<Transform> startPose;
    float sweepYawDegrees = 0, sweepSeconds = 0;
    Curve sweepEase;
    float startPitch = 0, settlePitch = 0, holdSeconds = 0, barsHeight = 0, barsSlideTime = 0;
    std::vector<SubtitleCue> loudspeakerLines;
    std::vector<AssetRef<AudioClip>> loudspeakerClips;
    float loudspeakerVolume = 0, linesDelay = 0;
    AssetRef<AudioClipContainer> ambienceSting;
    std::vector<Ref<SceneObject>> hideDuringShot;
    bool playOnFreshStart = false;
    AUTHORED(IntroCinematic, startBlack, fadeInSeconds, blackHoldSeconds, walkStart, walkSpeed, walkAccelSeconds,
             entryDoor, doorCloseDistance, walkStride, walkSettleSeconds, startPose, sweepYawDegrees, sweepSeconds,
             sweepEase, startPitch, settlePitch, holdSeconds, barsHeight, barsSlideTime, loudspeakerLines,
             loudspeakerClips, loudspeakerVolume, linesDelay, ambienceSting, hideDuringShot, playOnFreshStart)
};

/// The pile reveal: a walk to the yard door, the gaze onto the pile and a tilt up it.
class PileRevealCinematic : public Component {
public:
    bool playOnStart = false;
    float playOnStartDelay = 0;
    std::vector<Ref<Transform>> waypoints;
    bool warpToFirstWaypoint = false;
    float walkSpeed = 0, approachSpeed = 0;
    Curve speedEase;
    float arriveDistance = 0, gravity = 0;
    Ref<SceneObject> door;
    float doorOpenDistance = 0;
    bool waitForDoor = false;
    float doorPause = 0;
    bool startWhenPlayerOpensDoor = false;
    Ref<Transform> pile, lookTargetOverride;
    float lookSpeed = 0, walkPitch = 0, revealLookHeight = 0, revealFov = 0;
    Curve fovEase;
    float tiltUpSeconds = 0, tiltEndHeight = 0, holdSeconds = 0, breathSeconds = 0, breathInhaleShare = 0;
    float breathPitch = 0, breathFov = 0;
    AssetRef<AudioClip> breathClip;
    float breathVolume = 0, doorShakeAmplitude = 0, doorShakeAngle = 0, doorShakeDuration = 0;
    float doorShakeFrequency = 0;
    std::string musicMomentKey;
    bool cinematicBars = false;
    float barsHeight = 0, barsSlideTime = 0;
    std::vector<Ref<SceneObject>> hideDuringShot;
    bool releaseWhenDone = false;
    AUTHORED(PileRevealCinematic, playOnStart, playOnStartDelay, waypoints, warpToFirstWaypoint, walkSpeed,
             approachSpeed, speedEase, arriveDistance, gravity, door, doorOpenDistance, waitForDoor, doorPause,
             startWhenPlayerOpensDoor, pile, lookTargetOverride, lookSpeed, walkPitch, revealLookHeight, revealFov,
             fovEase, tiltUpSeconds, tiltEndHeight, holdSeconds, breathSeconds, breathInhaleShare, breathPitch,
             breathFov, breathClip, breathVolume, doorShakeAmplitude, doorShakeAngle, doorShakeDuration,
             doorShakeFrequency, musicMomentKey, cinematicBars, barsHeight, barsSlideTime, hideDuringShot,
             releaseWhenDone)
};

/// Follows a dropped potato under its canopy.
class SupplyDropCinematic : public Component {
public:
    float lookAbove = 0;  ///< Metres above the load.
    float lookSpeed = 0, fov = 0;
    Curve fovEase;
    float holdAfterLanding = 0, maxDuration = 0;  ///< Seconds.
    std::vector<std::string> indoorZones;
    float visibleAbove = 0, barsHeight = 0, barsSlideTime = 0;
    AUTHORED(SupplyDropCinematic, lookAbove, lookSpeed, fov, fovEase, holdAfterLanding, maxDuration, indoorZones,
             visibleAbove, barsHeight, barsSlideTime)
};
