// Everything that sounds: the device, the mixer, the listener and the sources, brought together once
// a frame.
#pragma once

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/math.h"

#include <memory>
#include <vector>

class SoundSource;

/// Where the sounds are heard from.
struct Listener {
    Vec3 position{};
    Quat rotation{1, 0, 0, 0};
    Vec3 velocity{};  ///< Metres a second, for Doppler.
};

class AudioSystem {
public:
    explicit AudioSystem(std::unique_ptr<AudioDevice> device, AudioMixer mixer = AudioMixer());
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    AudioDevice& Device() { return *_device; }
    AudioMixer& Mixer() { return _mixer; }
    const AudioMixer& Mixer() const { return _mixer; }
    void SetListener(const Listener& listener) { _listener = listener; }

    /// The game's pause: every source falls silent and keeps its place, except those that ignore it.
    bool Paused() const { return _paused; }
    void SetPaused(bool paused) { _paused = paused; }

    /// Once a frame, after the listener and the sources have moved, with the unscaled frame time:
    /// advances the mixer, ends what has played out, hands the voices to the loudest sounds and sets
    /// how each one sounds.
    void Update(float deltaSeconds);

    size_t SourceCount() const { return _sources.size(); }

private:
    friend class SoundSource;
    struct Candidate {
        SoundSource* source;
        size_t playback;
        float gain;
    };

    void Register(SoundSource* source) { _sources.push_back(source); }
    void Unregister(SoundSource* source);
    /// Frees a voice and returns how far into its clip it had played.
    float ReleaseVoice(int voice);
    void Follow(SoundSource& source, float deltaSeconds);
    void Mix(SoundSource& source);
    void Allocate();

    std::unique_ptr<AudioDevice> _device;
    AudioMixer _mixer;
    Listener _listener;
    bool _paused = false;
    std::vector<SoundSource*> _sources;
    std::vector<Candidate> _candidates;
    std::vector<int> _freeVoices;
};
