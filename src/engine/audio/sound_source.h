// A sound that plays in the world or on the screen: one clip of its own, and one-shots laid over it.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_math.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/math.h"

#include <algorithm>
#include <cstdint>
#include <vector>

class AudioSystem;

/// Lives at a fixed address inside the audio system's list while it exists; the system must outlive
/// it. When more sounds play than the device has voices, those of the lowest priority (the highest
/// number) and then the quietest go silent, keep time, and come back when a voice is free.
class SoundSource {
public:
    static constexpr int HighestPriority = 0;
    static constexpr int DefaultPriority = 128;
    static constexpr int LowestPriority = 256;

    explicit SoundSource(AudioSystem& system);
    ~SoundSource();
    SoundSource(const SoundSource&) = delete;
    SoundSource& operator=(const SoundSource&) = delete;

    const ClipPtr& Clip() const { return _clip; }
    /// A different clip stops the one that plays.
    void SetClip(ClipPtr clip);
    MixerGroupId Group() const { return _group; }
    void SetGroup(MixerGroupId group) { _group = group; }
    /// Linear, 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = Math::Clamp01(volume); }
    /// Playback rate factor, 0.01 to 4.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = Math::Clamp(pitch, 0.01f, 4.0f); }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    /// 0 plays flat from straight ahead at full level; 1 is placed and fades with distance.
    void SetSpatialBlend(float blend) { _spatialBlend = Math::Clamp01(blend); }
    void SetRolloffMode(Rolloff rolloff) { _rolloff = rolloff; }
    /// Metres: full level inside the minimum; the maximum is where the fade ends.
    void SetMinDistance(float metres) { _minDistance = std::max(metres, 0.01f); }
    void SetMaxDistance(float metres) { _maxDistance = std::max(metres, 0.01f); }
    /// Scales the Doppler shift of a placed sound; 0 for none.
    void SetDopplerLevel(float level) { _dopplerLevel = Math::Clamp(level, 0.0f, 5.0f); }
    /// Hertz of this source's own low-pass, in series with its group's; 22000 leaves it open.
    float Cutoff() const { return _cutoff; }
    void SetCutoff(float hertz) { _cutoff = Math::Clamp(hertz, AudioMath::MinCutoff, AudioMath::OpenCutoff); }
    /// 0 is kept longest when voices run short, 256 given up first.
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = std::clamp(priority, HighestPriority, LowestPriority); }
    /// Keeps playing while the game is paused: for the sounds of menus.
    void SetIgnorePause(bool ignore) { _ignorePause = ignore; }
    const Vec3& Position() const { return _position; }
    void SetPosition(const Vec3& position) { _position = position; }
    /// Metres a second, for Doppler.
    const Vec3& Velocity() const { return _velocity; }
    void SetVelocity(const Vec3& velocity) { _velocity = velocity; }

    /// Plays the clip from `Time()`, which is 0 unless set, and ends a pause; nothing without a clip.
    void Play();
    /// Plays `clip` once over whatever already plays, at `volumeScale` times the volume.
    void PlayOneShot(const ClipPtr& clip, float volumeScale = 1);
    /// Ends the clip and every one-shot.
    void Stop();
    void Pause() { _paused = true; }
    void UnPause() { _paused = false; }
    /// True while the clip or a one-shot is under way, paused or not.
    bool IsPlaying() const { return !_playbacks.empty(); }
    /// Seconds into the clip; set before `Play` to start further in.
    float Time() const;
    void SetTime(float seconds);
    /// True while the clip sounds on one of the device's voices.
    bool HasVoice() const;

private:
    friend class AudioSystem;
    struct Playback {
        ClipPtr clip;
        float time = 0;
        float volumeScale = 1;
        int voice = -1;
        bool loop = false;
        bool main = false;
    };

    Playback* Main();
    const Playback* Main() const;
    void Release(Playback& playback);

    AudioSystem* _system;
    ClipPtr _clip;
    MixerGroupId _group;
    float _volume = 1, _pitch = 1, _spatialBlend = 0, _minDistance = 1, _maxDistance = 500;
    float _dopplerLevel = 1, _cutoff = AudioMath::OpenCutoff, _startTime = 0;
    Rolloff _rolloff = Rolloff::Logarithmic;
    int _priority = DefaultPriority;
    bool _loop = false, _ignorePause = false, _paused = false;
    Vec3 _position{}, _velocity{};
    std::vector<Playback> _playbacks;
    VoiceMix _mix;  ///< How the source sounds this frame, before a one-shot's own scale.
};
