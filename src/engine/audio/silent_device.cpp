/*
 * Keeps time for each voice without making sound; a slot of zero length is idle, and `Advance`
 * skips it.
 */
#include "engine/audio/silent_device.h"

#include <cmath>

void SilentDevice::Start(int voice, const ClipPtr& clip, float offset, bool loop) {
    const float length = clip->Length();
    // A one-shot started at or past its end is finished at once.
    _voices[static_cast<size_t>(voice)] = {length, offset, 1, loop, false, !loop && offset >= length};
}

void SilentDevice::Advance(float deltaSeconds) {
    for (Voice& voice : _voices) {
        if (voice.length <= 0 || voice.paused || voice.finished) continue;
        voice.offset += deltaSeconds * voice.pitch;
        if (voice.offset < voice.length) continue;
        if (voice.loop) {
            // Keeps the overshoot: a 2 s loop reaching 2.2 goes on from 0.2.
            voice.offset = std::fmod(voice.offset, voice.length);
        } else {
            voice.offset = voice.length;
            voice.finished = true;
        }
    }
}
