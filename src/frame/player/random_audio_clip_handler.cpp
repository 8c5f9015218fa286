/*
 * Draws clips from a shrinking list of indices and plays them on a source that Resolve must have
 * added first; until then PlayRandom returns false.
 */
#include "frame/player/random_audio_clip_handler.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"

#include <algorithm>

AudioSource* RandomAudioClipHandler::Source() const { return _source.Get(); }

void RandomAudioClipHandler::Resolve(Transform& host) {
    AudioSource& source = host.AddComponent<AudioSource>();
    source.playOnAwake = false;
    source.spatialBlend = spatialBlend;
    source.minDistance = 1;
    source.maxDistance = std::max(maxDistance, 1.0f);
    _source = &source;
}

bool RandomAudioClipHandler::PlayRandom(float volumeScale) {
    AudioSource* source = _source.Get();
    if (!source || clips.empty()) return false;
    // A new pass starts with all clips, so the last sound of one pass can be the first of the
    // next.
    if (_remaining.empty()) {
        for (size_t i = 0; i < clips.size(); ++i) _remaining.push_back(i);
    }
    const size_t pick = static_cast<size_t>(Random::RangeInt(0, static_cast<int>(_remaining.size())));
    const AudioClipContainer* entry = clips[_remaining[pick]].Get();
    // Removed before the entry is checked, so an empty slot costs one silent call per pass instead
    // of being drawn again.
    _remaining.erase(_remaining.begin() + static_cast<std::ptrdiff_t>(pick));
    if (!entry || !entry->audioClip) return false;
    source->group = entry->OutputGroup();
    source->pitch = entry->Pitch() + Random::Range(-pitchJitter, pitchJitter);
    // With volume 0.8, scale 0.5 and jitter 0.1 the result lies between 0.36 and 0.44.
    const float volume = entry->Volume() * volumeScale * (1 + Random::Range(-volumeJitter, volumeJitter));
    source->PlayOneShot(entry->Clip(), volume);
    return true;
}
