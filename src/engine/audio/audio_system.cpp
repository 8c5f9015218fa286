/*
 * Shares the device's limited voices among the playbacks of all registered sources. Each Update
 * first moves the mixer on, then lets every source catch up with its playbacks and work out its
 * mix, and only then allocates voices, because the gains of all sources are compared there. A
 * playback without a voice is still tracked by time, so it can start later at the right offset.
 * Sources are held by plain pointer and must be unregistered before they go away.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/sound_source.h"

#include <cmath>

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device, AudioMixer mixer)
    : _device(std::move(device)), _mixer(std::move(mixer)) {
    // Allocate takes voices from the back, so they are pushed highest first: with three voices the
    // list is 2, 1, 0 and voice 0 goes out first.
    for (int voice = _device->VoiceCount() - 1; voice >= 0; --voice) _freeVoices.push_back(voice);
}

AudioSystem::~AudioSystem() {
    for (SoundSource* source : _sources) {
        source->Stop();
        // A source may outlive the system, so its pointer back is cleared.
        source->_system = nullptr;
    }
}

void AudioSystem::Update(float deltaSeconds) {
    _mixer.Update(deltaSeconds);
    for (SoundSource* source : _sources) {
        Follow(*source, deltaSeconds);
        Mix(*source);
    }
    Allocate();
    _device->Advance(deltaSeconds);
}

void AudioSystem::Unregister(SoundSource* source) { std::erase(_sources, source); }

float AudioSystem::ReleaseVoice(int voice) {
    const float offset = _device->Offset(voice);
    _device->Stop(voice);
    _freeVoices.push_back(voice);
    return offset;
}

void AudioSystem::Follow(SoundSource& source, float deltaSeconds) {
    if (source._paused || (_paused && !source._ignorePause)) return;
    // Mix runs after Follow, so this is the pitch of the previous update, the one in force during
    // the time that has just passed.
    const float pitch = source._mix.pitch;
    std::erase_if(source._playbacks, [&](SoundSource::Playback& playback) {
        const float length = playback.clip->Length();
        if (playback.voice >= 0) {
            if (!_device->Finished(playback.voice)) {
                playback.time = _device->Offset(playback.voice);
                return false;
            }
            source.Release(playback);
            return true;
        }
        // Without a voice the sound keeps time, so that it comes back where it would have been.
        playback.time += deltaSeconds * pitch;
        if (playback.time < length) return false;
        // A looping clip of no length ends here too, because fmod by zero would give NaN.
        if (!playback.loop || length <= 0) return true;
        // A 2 second loop that has reached 4.5 seconds goes on from 0.5.
        playback.time = std::fmod(playback.time, length);
        return false;
    });
}

void AudioSystem::Mix(SoundSource& source) {
    const Vec3 world = source._position - _listener.position;
    const float distance = glm::length(world);
    const bool apart = distance > 1e-4f;
    const Vec3 towards = apart ? glm::inverse(_listener.rotation) * (world / distance) : Math::Forward;
    const float blend = source._spatialBlend;
    // A partly placed sound is panned part of the way from straight ahead towards where it is.
    const Vec3 direction = Math::Forward + (towards - Math::Forward) * blend;
    const float directionLength = glm::length(direction);
    const float attenuation =
        AudioMath::Attenuation(source._rolloff, distance, source._minDistance, source._maxDistance);

    VoiceMix& mix = source._mix;
    // Distance counts only as far as the sound is placed: an attenuation of 0.25 at a blend of 0.5
    // scales the volume by 0.625.
    mix.gain = source._volume * Math::Lerp(1.0f, attenuation, blend) * _mixer.Gain(source._group);
    mix.gainHf = _mixer.GainHf(source._group) * AudioMath::CutoffToGainHf(source._cutoff);
    // A source directly behind at a blend of 0.5 cancels out to a zero vector, which cannot be
    // normalised, so it is heard straight ahead.
    mix.direction = directionLength > 1e-4f ? direction / directionLength : Math::Forward;
    const Vec3 toListener = apart ? -world / distance : Vec3(0);
    mix.pitch = source._pitch *
                AudioMath::DopplerPitch(toListener, source._velocity, _listener.velocity, source._dopplerLevel * blend);
}

void AudioSystem::Allocate() {
    _candidates.clear();
    for (SoundSource* source : _sources) {
        if (source->_paused || (_paused && !source->_ignorePause)) {
            for (auto& playback : source->_playbacks) source->Release(playback);
            continue;
        }
        for (size_t i = 0; i < source->_playbacks.size(); ++i) {
            SoundSource::Playback& playback = source->_playbacks[i];
            const float gain = source->_mix.gain * playback.volumeScale;
            if (gain > 0) {
                _candidates.push_back({source, i, gain});
            } else {
                source->Release(playback);
            }
        }
    }
    // Lowest priority number first, then loudest; a sound that has a voice keeps it against an equal.
    const auto order = [](const Candidate& a, const Candidate& b) {
        if (a.source->_priority != b.source->_priority) return a.source->_priority < b.source->_priority;
        if (a.gain != b.gain) return a.gain > b.gain;
        // A playback without a voice has a negative index and sorts after one that has a voice, so
        // equal sounds do not swap voices from frame to frame.
        return a.source->_playbacks[a.playback].voice > b.source->_playbacks[b.playback].voice;
    };
    std::stable_sort(_candidates.begin(), _candidates.end(), order);
    const size_t voiced = std::min(_candidates.size(), static_cast<size_t>(_device->VoiceCount()));
    // The losers must give up their voices before the winners take theirs, since the next loop
    // pops from the free list without checking that it holds one.
    for (size_t i = voiced; i < _candidates.size(); ++i) {
        _candidates[i].source->Release(_candidates[i].source->_playbacks[_candidates[i].playback]);
    }
    for (size_t i = 0; i < voiced; ++i) {
        auto& [source, index, gain] = _candidates[i];
        SoundSource::Playback& playback = source->_playbacks[index];
        if (playback.voice < 0) {
            playback.voice = _freeVoices.back();
            _freeVoices.pop_back();
            _device->Start(playback.voice, playback.clip, playback.time, playback.loop);
        }
        // The mix is copied because several playbacks of one source share it, while each has its
        // own volume scale in its gain.
        VoiceMix mix = source->_mix;
        mix.gain = gain;
        _device->SetMix(playback.voice, mix);
    }
}
