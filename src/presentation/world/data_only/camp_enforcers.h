// The guards of the camp: the perimeter and the rules against climbing the pile and dunking the mop in
// the channel. Authored data only: nobody is warned or shot in this build.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "frame/data_only/subtitle_cue.h"
#include "progression/quests/quest_id.h"

#include <vector>

/// Two rings around the camp: loudspeaker warnings past the first, the shot past the second.
class GarrisonPerimeter : public Component {
public:
    struct WarningLine {
        SubtitleCue cue;
        AssetRef<AudioClip> voice;  ///< Empty: a subtitle only.
        RECORD(WarningLine, cue, voice)
    };

    Ref<Transform> center;                    ///< Empty: its own object.
    float warningRadius = 0, killRadius = 0;  ///< Metres.
    Vec2 centerOffset{0};                     ///< Metres in the centre's local x-z.
    Vec2 ellipseScale{1};                     ///< x across, y along the centre's forward; (1, 1) = circles.
    bool horizontalOnly = false;
    std::vector<WarningLine> warnings;
    float repeatWarningEvery = 0;  ///< Seconds; 0: once an excursion.
    float voiceVolume = 0, voiceSpatialBlend = 0, voiceMinDistance = 0;
    AssetRef<AudioClip> alarm;  ///< Empty: straight to the shot.
    float alarmVolume = 0, alarmLead = 0;
    std::vector<AssetRef<AudioClip>> gunShots;
    float shotSourceDistance = 0, shotVolume = 0;
    Vec2 shotPitch{0};
    float shotLowPassHz = 0;  ///< 22000: off.
    bool shotEcho = false;
    float shotEchoDelayMs = 0, shotEchoDecay = 0, shotEchoWet = 0;
    float bulletTravel = 0;  ///< Seconds between the report and the hit.
    std::vector<AssetRef<AudioClip>> gunHits;
    SubtitleCue shotCue;
    float hitShakeAmplitude = 0, hitShakeAngle = 0, hitShakeDuration = 0, hitShakeFrequency = 0;
    float fallDuration = 0, fallenEyeHeight = 0, fallPitch = 0, fallRoll = 0, fallDrift = 0, fadeStartAtFall = 0;
    bool autoFocus = false, cinematicBars = false;
    float barsHeight = 0, barsSlideTime = 0, fadeOutDuration = 0, blackHold = 0;
    AUTHORED(GarrisonPerimeter, center, warningRadius, killRadius, centerOffset, ellipseScale, horizontalOnly, warnings,
             repeatWarningEvery, voiceVolume, voiceSpatialBlend, voiceMinDistance, alarm, alarmVolume, alarmLead,
             gunShots, shotSourceDistance, shotVolume, shotPitch, shotLowPassHz, shotEcho, shotEchoDelayMs,
             shotEchoDecay, shotEchoWet, bulletTravel, gunHits, shotCue, hitShakeAmplitude, hitShakeAngle,
             hitShakeDuration, hitShakeFrequency, fallDuration, fallenEyeHeight, fallPitch, fallRoll, fallDrift,
             fadeStartAtFall, autoFocus, cinematicBars, barsHeight, barsSlideTime, fadeOutDuration, blackHold)
};

/// The rule against climbing the potato pile.
class PileTrespassEnforcer : public Component {
public:
    Ref<SceneObject> pile, surface;
    Ref<GarrisonPerimeter> perimeter;  ///< Empty: found in the scene.
    bool enforcementEnabled = false;
    float climbHeight = 0, boundsInset = 0;
    bool groundedOnly = false, ignoreOnSnow = false;
    float snowProbeDepth = 0, grace = 0, patience = 0, gapBetweenLines = 0, leaveGrace = 0;
    bool gateOnQuest = false;
    QuestId activeAfter = QuestId::FirstPeels;
    std::vector<GarrisonPerimeter::WarningLine> warnings;
    GarrisonPerimeter::WarningLine sentence;
    float voiceVolume = 0;
    AssetRef<AudioClip> alarm;
    AssetRef<Template> signPrefab;
    Ref<Transform> signPoint;  ///< Empty: an object named "SignPoint".
    AUTHORED(PileTrespassEnforcer, pile, surface, perimeter, enforcementEnabled, climbHeight, boundsInset, groundedOnly,
             ignoreOnSnow, snowProbeDepth, grace, patience, gapBetweenLines, leaveGrace, gateOnQuest, activeAfter,
             warnings, sentence, voiceVolume, alarm, signPrefab, signPoint)
};

/// The rule against dunking the mop in the water channel.
class ChannelDipEnforcer : public Component {
public:
    Ref<GarrisonPerimeter> perimeter;
    int32_t strikes = 0;          ///< 2: one warning, then the shot.
    float sameOffenceWindow = 0;  ///< Seconds.
    std::vector<GarrisonPerimeter::WarningLine> warnings;
    GarrisonPerimeter::WarningLine sentence;
    float voiceVolume = 0, gapBeforeShot = 0;
    AssetRef<AudioClip> alarm;
    AUTHORED(ChannelDipEnforcer, perimeter, strikes, sameOffenceWindow, warnings, sentence, voiceVolume, gapBeforeShot,
             alarm)
};
