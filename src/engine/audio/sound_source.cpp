/*
 * Keeps a list of playbacks: at most one is the main one, for the source's own clip, and the
 * others are one-shots. Nothing here starts a voice; a new entry waits with voice -1 and the time
 * to start from. Changes that a running voice would not pick up release it and leave the entry in
 * the list.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/audio_system.h"

SoundSource::SoundSource(AudioSystem& system) : _system(&system) { system.Register(this); }

SoundSource::~SoundSource() {
    Stop();
    if (_system) _system->Unregister(this);
}

void SoundSource::SetClip(ClipPtr clip) {
    if (clip == _clip) return;
    // Only the main playback goes; one-shots play on.
    if (Playback* main = Main()) {
        Release(*main);
        std::erase_if(_playbacks, [](const Playback& playback) { return playback.main; });
    }
    _clip = std::move(clip);
    _startTime = 0;
}

void SoundSource::SetLoop(bool loop) {
    _loop = loop;
    if (Playback* main = Main()) {
        main->loop = loop;
        // The loop flag reaches a device voice when it starts, so the voice is given up while the
        // time is kept.
        Release(*main);
    }
}

void SoundSource::Play() {
    if (!_clip) return;
    _paused = false;
    // A start time at or past the end falls back to 0: 5 s into a 3 s clip plays from the
    // beginning.
    const float start = _startTime < _clip->Length() ? _startTime : 0;
    if (Playback* main = Main()) {
        Release(*main);
        // Must follow `Release`, which overwrites the time with the voice's own.
        main->time = start;
        return;
    }
    _playbacks.push_back({_clip, start, 1, -1, _loop, true});
}

void SoundSource::PlayOneShot(const ClipPtr& clip, float volumeScale) {
    if (!clip) return;
    _playbacks.push_back({clip, 0, std::max(volumeScale, 0.0f), -1, false, false});
}

void SoundSource::Stop() {
    for (Playback& playback : _playbacks) Release(playback);
    _playbacks.clear();
    _startTime = 0;
}

float SoundSource::Time() const {
    const Playback* main = Main();
    return main ? main->time : _startTime;
}

void SoundSource::SetTime(float seconds) {
    _startTime = std::max(seconds, 0.0f);
    Playback* main = Main();
    if (!main) return;
    Release(*main);
    main->time = _startTime < main->clip->Length() ? _startTime : 0;
}

bool SoundSource::HasVoice() const {
    const Playback* main = Main();
    return main && main->voice >= 0;
}

SoundSource::Playback* SoundSource::Main() {
    for (Playback& playback : _playbacks) {
        if (playback.main) return &playback;
    }
    return nullptr;
}

const SoundSource::Playback* SoundSource::Main() const { return const_cast<SoundSource*>(this)->Main(); }

void SoundSource::Release(Playback& playback) {
    if (playback.voice >= 0 && _system) playback.time = _system->ReleaseVoice(playback.voice);
    playback.voice = -1;
}
