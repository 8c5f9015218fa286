/*
 * Carries a scene object's position and authored fields into a SoundSource that it owns from Wake
 * until Destroyed or Detach. Without a current SceneAudio, Wake creates no source and the playback
 * calls do nothing. Follow and ApplyFields use the source unchecked, so they may run only while it
 * exists.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_low_pass_filter.h"
#include "engine/audio/scene_audio.h"

#include "engine/core/log.h"

void AudioSource::Play() {
    if (!_source) return;
    ApplyFields();
    _source->Play();
}

void AudioSource::PlayOneShot(const ClipPtr& oneShot, float volumeScale) {
    if (_source) _source->PlayOneShot(oneShot, volumeScale);
}

void AudioSource::Stop() {
    if (_source) _source->Stop();
}

void AudioSource::Pause() {
    if (_source) _source->Pause();
}

void AudioSource::UnPause() {
    if (_source) _source->UnPause();
}

void AudioSource::SetTime(float seconds) {
    if (_source) _source->SetTime(seconds);
}

void AudioSource::Wake() {
    _filter = GetComponent<AudioLowPassFilter>();
    _audio = SceneAudio::Current();
    if (!_audio) return;
    _source = std::make_unique<SoundSource>(_audio->System());
    Follow(0);
}

void AudioSource::Enabled() {
    if (!_audio) return;
    _audio->Add(*this);
    // Forgetting the last position makes the next Follow report no velocity, so an object moved
    // while disabled causes no Doppler jump.
    _placed = false;
    Follow(0);
    if (playOnAwake) Play();
}

void AudioSource::Disabled() {
    if (!_audio) return;
    _audio->Remove(*this);
    _source->Stop();
}

void AudioSource::Destroyed() { _source.reset(); }

void AudioSource::Detach() {
    _source.reset();
    _audio = nullptr;
}

void AudioSource::Follow(float delta) {
    ApplyFields();
    const Vec3 position = Owner().Position();
    // Moving 0.5 metres in 0.02 seconds gives 25 metres a second; a zero delta gives no velocity
    // instead of a division by zero.
    _source->SetVelocity(_placed && delta > 0 ? (position - _lastPosition) / delta : Vec3(0));
    _source->SetPosition(position);
    _lastPosition = position;
    _placed = true;
}

void AudioSource::ApplyFields() {
    SoundSource& source = *_source;
    // The name is looked up only when it changes, which also keeps an unknown group from being
    // logged every frame.
    if (group != _resolvedGroup) {
        const auto id = _audio->System().Mixer().FindGroup(group);
        _resolvedGroup = group;
        if (!id)
            Log::Error("AudioSource on '{}': the mixer has no group \"{}\"; it plays through Master", Name(), group);
        source.SetGroup(id.value_or(MixerGroupId{}));
    }
    if (clip.Shared() != source.Clip()) source.SetClip(clip.Shared());
    source.SetVolume(volume);
    source.SetPitch(pitch);
    if (loop != source.Loop()) source.SetLoop(loop);
    source.SetIgnorePause(ignorePause);
    source.SetSpatialBlend(spatialBlend);
    source.SetRolloffMode(rolloff);
    source.SetMinDistance(minDistance);
    source.SetMaxDistance(maxDistance);
    source.SetDopplerLevel(dopplerLevel);
    source.SetPriority(priority);
    source.SetCutoff(_filter ? _filter->cutoffFrequency : AudioMath::OpenCutoff);
}
