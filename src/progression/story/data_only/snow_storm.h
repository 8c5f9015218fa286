// The snow storm that buries the yard: declared with its data; only the reads that the saves and the
// end of a shift make of it are live.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_clip_container.h"
#include "engine/locale/localized_string.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "frame/data_only/subtitle_cue.h"

#include <string>
#include <vector>

/// The storm: armed after so many peeled potatoes, it shuts the yard door, snows the yard in and cuts the pile.
class SnowStorm : public Component {
public:
    static constexpr int32_t Priority = 20;
    static constexpr float FrozenPollInterval = 0.25f;  ///< Seconds between counts of frozen potatoes.

    struct MaterialSwap {
        Ref<MeshRenderer> renderer;
        std::vector<AssetRef<Material>> snowMaterials;  ///< One for each material slot; empty: kept.
        RECORD(MaterialSwap, renderer, snowMaterials)
    };

    // The event.
    LocalizedString eventTitle, stepOpenDoor, stepRequisition, stepMeltSnow, stepThaw, eventDone;
    LocalizedString openDoorHint, terminalHint, meltHint, thawHint;
    std::string doorTargetId, terminalTargetId;
    Ref<SceneObject> indicators;
    // The trigger.
    uint8_t triggerCounter = 0;
    int32_t triggerAt = 0;  ///< Peeled potatoes; 0: never by itself.
    std::string struckFlag, revealFlag;
    Ref<SceneObject> door;
    Vec3 insideDirection{0};
    // The onset.
    float onsetDelay = 0;
    AssetRef<AudioClipContainer> announcement;
    float announcementVolume = 0;
    std::vector<SubtitleCue> announcementCue;
    AssetRef<AudioClipContainer> alarm;
    float alarmVolume = 0, alarmAt = 0, alarmDuration = 0, alarmFade = 0, doorCloseAt = 0, doorLockDuration = 0;
    float onsetWindVolume = 0, onsetWindHold = 0, onsetShakeAmplitude = 0, onsetShakeAngle = 0;
    float onsetShakeDuration = 0;
    // Snow and frost.
    Ref<SceneObject> snowField;
    bool revealOnStrike = false, freezePotatoes = false;
    Ref<SceneObject> pile;
    // The pile cut.
    int32_t pileAfterStorm = 0, hardPileAfterStorm = 0;
    Ref<SceneObject> activator;
    float cullFadeOut = 0, cullHold = 0, cullFadeIn = 0;
    // The thaw.
    float thawLogSpacing = 0, thawCompleteAt = 0;
    std::string thawedFlag;
    std::vector<MaterialSwap> materialSwaps;
    // The sky.
    Ref<SceneObject> stormVolume;
    float settleDuration = 0;
    bool overrideFog = false;
    Color stormFogColor;
    float stormFogScale = 0;
    Ref<Light> sun;
    Color stormSunColor;
    float stormSunIntensity = 0;
    // Snowfall and sound.
    Ref<ParticleSystem> snowfall;
    Vec3 snowfallOffset{0};
    AssetRef<AudioClip> windLoop;
    float windInsideVolume = 0, windOutsideVolume = 0, windFadeSpeed = 0, clearDuration = 0;
    AssetRef<AudioClipContainer> revealGust;
    // The reveal.
    float spillDuration = 0, revealShakeAmplitude = 0, revealShakeAngle = 0, revealShakeDuration = 0;
    LocalizedString revealNotice;
    Ref<SceneObject> player;
    AUTHORED(SnowStorm, eventTitle, stepOpenDoor, stepRequisition, stepMeltSnow, stepThaw, eventDone, openDoorHint,
             terminalHint, meltHint, thawHint, doorTargetId, terminalTargetId, indicators, triggerCounter, triggerAt,
             struckFlag, revealFlag, door, insideDirection, onsetDelay, announcement, announcementVolume,
             announcementCue, alarm, alarmVolume, alarmAt, alarmDuration, alarmFade, doorCloseAt, doorLockDuration,
             onsetWindVolume, onsetWindHold, onsetShakeAmplitude, onsetShakeAngle, onsetShakeDuration, snowField,
             revealOnStrike, freezePotatoes, pile, pileAfterStorm, hardPileAfterStorm, activator, cullFadeOut, cullHold,
             cullFadeIn, thawLogSpacing, thawCompleteAt, thawedFlag, materialSwaps, stormVolume, settleDuration,
             overrideFog, stormFogColor, stormFogScale, sun, stormSunColor, stormSunIntensity, snowfall, snowfallOffset,
             windLoop, windInsideVolume, windOutsideVolume, windFadeSpeed, clearDuration, revealGust, spillDuration,
             revealShakeAmplitude, revealShakeAngle, revealShakeDuration, revealNotice, player)

    bool Struck() const { return _struck; }
    void SetStruck(bool struck) { _struck = struck; }
    /// Whether the storm has begun in any way: a shift like that is not saved.
    bool HasObservedStormProgress() const { return _struck || _revealed || _onsetRunning || _cleared; }
    /// The pile left after the cut, by the current difficulty.
    int32_t PileAfterStorm() const;

private:
    bool _struck = false, _revealed = false, _onsetRunning = false, _cleared = false;
};
