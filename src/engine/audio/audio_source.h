// A sound on a scene object: it plays from where its object is, through a group of the mixer.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_math.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>

ENUM_NAMES(Rolloff, Logarithmic, Linear)

class AudioLowPassFilter;
class SceneAudio;

/// The authored fields are read every frame, so a change to one is heard from the next frame on. In a
/// world without sound it keeps its fields and plays nothing. An unknown group is logged once, and the
/// sound plays through the master group.
class AudioSource : public Component {
public:
    AssetRef<AudioClip> clip;
    std::string group = "Master";  ///< A group of the mixer, by name.
    float volume = 1;              ///< Linear, 0 to 1.
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = true;  ///< Plays whenever the component is enabled.
    bool ignorePause = false;
    float spatialBlend = 0;  ///< 0 flat, 1 placed.
    Rolloff rolloff = Rolloff::Logarithmic;
    float minDistance = 1;    ///< Metres.
    float maxDistance = 500;  ///< Metres.
    float dopplerLevel = 1;
    int priority = SoundSource::DefaultPriority;  ///< 0 kept longest, 256 given up first.
    AUTHORED(AudioSource, clip, group, volume, pitch, loop, playOnAwake, ignorePause, spatialBlend, rolloff,
             minDistance, maxDistance, dopplerLevel, priority)

    /// Plays `clip` from the start, or from `SetTime`. A new clip set while one plays stops it.
    void Play();
    void PlayOneShot(const ClipPtr& oneShot, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const { return _source && _source->IsPlaying(); }
    /// Seconds into the clip.
    float Time() const { return _source ? _source->Time() : 0; }
    void SetTime(float seconds);

private:
    friend class SceneAudio;
    friend class AudioLowPassFilter;
    void Wake() override;
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;

    /// Takes the object's pose and the authored fields; `delta` is the unscaled frame time.
    void Follow(float delta);
    void ApplyFields();
    void Detach();

    std::unique_ptr<SoundSource> _source;
    SceneAudio* _audio = nullptr;
    Ref<AudioLowPassFilter> _filter;
    Vec3 _lastPosition{};
    bool _placed = false;
    std::string _resolvedGroup;
};
