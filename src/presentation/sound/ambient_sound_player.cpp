/*
 * Starts a silent looping source for each layer with a valid clip, then sets its volume each frame
 * from the shared fade level, the layer's drift and its container's volume. SetLevel only stores a
 * target, which Frame approaches. Sources keep playing at level 0, so fading back in does not
 * restart them.
 */
#include "presentation/sound/ambient_sound_player.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void AmbientSoundPlayer::SetLevel(float level) { _targetLevel = std::clamp(level, 0.0f, 1.0f); }

void AmbientSoundPlayer::Wake() {
    for (Layer& layer : layers) {
        if (layer.clip && layer.clip->audioClip) StartLayer(layer);
    }
}

void AmbientSoundPlayer::StartLayer(Layer& layer) {
    const AudioClipContainer& container = *layer.clip;
    AudioSource& source = Owner().AddComponent<AudioSource>();
    source.playOnAwake = false;
    source.clip = container.audioClip;
    source.loop = true;
    source.pitch = container.Pitch();
    source.spatialBlend = 0;
    source.dopplerLevel = 0;
    source.group = outputOverride.empty() ? container.OutputGroup() : outputOverride;
    source.volume = 0;
    source.SetTime(Random::Range(0, container.audioClip->Length()));
    source.Play();
    layer.source = &source;
    layer.phase = Random::Range(0, 2 * std::numbers::pi_v<float>);
}

float AmbientSoundPlayer::Drift(const Layer& layer, double now) {
    if (layer.driftDb <= 0 || layer.driftPeriod <= 0.01f) return 0;
    const double angle = now * 2 * std::numbers::pi / layer.driftPeriod + layer.phase;
    // Maps the sine from -1..1 to -1..0, so drift only ever attenuates. At 2.5 dB the quiet end is
    // -2.5 dB, a gain of about 0.75.
    return layer.driftDb * static_cast<float>((std::sin(angle) - 1) * 0.5);
}

void AmbientSoundPlayer::Frame() {
    if (fadeInSeconds > 0) {
        // The rate is for a full sweep, so with 2 seconds a fade from 1 to 0.2 takes 1.6. Unscaled
        // time keeps fades independent of game speed.
        const float step = Time::UnscaledDelta() / fadeInSeconds;
        _level = _level < _targetLevel ? std::min(_level + step, _targetLevel) : std::max(_level - step, _targetLevel);
    } else {
        _level = _targetLevel;
    }
    for (Layer& layer : layers) {
        AudioSource* source = layer.source.Get();
        if (!source || !layer.clip) continue;
        const float gain = std::pow(10.0f, Drift(layer, Time::Now()) / 20) * layer.clip->Volume() * _level;
        source->volume = std::clamp(gain, 0.0f, 1.0f);
    }
}
