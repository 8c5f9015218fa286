// The back end that plays voices: a fixed number of channels, each playing one clip with the gain,
// pitch, direction and filtering that the audio system worked out for it this frame.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

#include <memory>
#include <string_view>

/// How one voice sounds, worked out above the device: distance, mixer and source already applied.
struct VoiceMix {
    float gain = 1;           ///< Linear amplitude factor.
    float pitch = 1;          ///< Playback rate factor, Doppler included.
    float gainHf = 1;         ///< Low-pass: the gain left at 5 kHz, 0 to 1; 1 leaves the sound untouched.
    Vec3 direction{0, 0, 1};  ///< Unit vector in listener space that the voice is panned towards.
    friend bool operator==(const VoiceMix&, const VoiceMix&) = default;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// The silent back end when `headless`; otherwise the default sound device, or the silent back end
    /// with one info line when there is none, since a machine without sound is no fault.
    static std::unique_ptr<AudioDevice> Open(bool headless);

    virtual std::string_view Name() const = 0;
    virtual int VoiceCount() const = 0;

    /// Plays `clip` on `voice` from `offset` seconds, replacing what the voice played.
    virtual void Start(int voice, const ClipPtr& clip, float offset, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void SetMix(int voice, const VoiceMix& mix) = 0;
    /// Seconds into the clip that the voice has played.
    virtual float Offset(int voice) const = 0;
    /// True once a started voice that does not loop has played to the end of its clip.
    virtual bool Finished(int voice) const = 0;
    /// Called once a frame, after the voices are set, with the unscaled frame time in seconds.
    virtual void Advance(float deltaSeconds) = 0;
};
