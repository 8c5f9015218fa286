/*
 * Builds a fixed pool of child sources, then each frame fires the categories whose timers have run
 * out, each at a random spot on a ring around the listener. Wake must fill the pool and Enabled
 * must find a listener first, or Fire returns without a sound. Frame and FireNow share Fire, but
 * only Frame moves the timers and the gap.
 */
#include "presentation/sound/ambient_scatterer.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

#include <cmath>
#include <numbers>

namespace {
float Uniform(Vec2 range) { return Random::Range(range.x, range.y); }
}  // namespace

void AmbientScatterer::Wake() {
    for (int i = 0; i < maxConcurrent; ++i) {
        SceneObject& child = World::Current().CreateObject("AmbOneShot_" + std::to_string(i), &Owner());
        AudioSource& source = child.AddComponent<AudioSource>();
        source.playOnAwake = false;
        source.loop = false;
        source.dopplerLevel = 0;
        source.rolloff = rolloff;
        source.minDistance = minDistance;
        source.maxDistance = maxDistance;
        source.group = output;
        _pool.emplace_back(&source);
    }
}

void AmbientScatterer::Enabled() {
    if (const AudioListener* listener = World::Current().Find<AudioListener>())
        _listener = &listener->Owner();
    else if (const Camera* camera = Camera::Main())
        _listener = &camera->Owner();
    else
        _listener = {};
    const double now = Time::Now();
    // The first wait may be as short as a quarter of the minimum: an interval of 25 to 70 gives
    // 6.25 to 70 seconds.
    for (Category& category : categories)
        category.nextTime = now + Random::Range(0.25f * category.interval.x, category.interval.y);
}

void AmbientScatterer::Frame() {
    if (!_listener) return;
    const double now = Time::Now();
    for (Category& category : categories) {
        if (category.muted || category.clips.empty() || now < category.nextTime) continue;
        if (now < _nextAllowed) {
            // Categories held back by the gap get scattered waits, so they do not all come due
            // together. After a shot at 100 with a gap of 1.5, another one due lands between 101.5
            // and 102.25.
            category.nextTime = _nextAllowed + Random::Range(0, 0.75f);
            continue;
        }
        Fire(category);
        // The timer moves on even when Fire found no free source, so that event is dropped, not
        // retried every frame.
        category.nextTime = now + Uniform(category.interval);
        _nextAllowed = now + globalMinGap;
    }
}

// Ignores the muted flag as well, and leaves the timers alone, so a timed event may follow
// directly.
void AmbientScatterer::FireNow(std::string_view categoryName) {
    for (Category& category : categories) {
        if (category.name != categoryName) continue;
        Fire(category);
        return;
    }
}

int AmbientScatterer::PickClip(Category& category) {
    const int count = static_cast<int>(category.clips.size());
    int index = Random::RangeInt(0, count);
    // A repeat moves on by 1 to count - 1 places, which cannot come full circle: with 4 clips and
    // a repeat of 2, the result is 3, 0 or 1.
    if (count > 1 && index == category.lastIndex) index = (index + 1 + Random::RangeInt(0, count - 1)) % count;
    category.lastIndex = index;
    return index;
}

void AmbientScatterer::Fire(Category& category) {
    if (!_listener || category.clips.empty()) return;
    AudioSource* source = nullptr;
    for (const Ref<AudioSource>& pooled : _pool) {
        if (pooled && !pooled->IsPlaying()) {
            source = pooled.Get();
            break;
        }
    }
    if (!source) return;
    const AudioClipContainer* container = category.clips[static_cast<size_t>(PickClip(category))].Get();
    if (!container || !container->audioClip) return;
    const float angle = Random::Range(0, 2 * std::numbers::pi_v<float>), radius = Uniform(category.distance);
    const float rise = Random::Range(-category.verticalSpread, category.verticalSpread);
    source->Owner().SetPosition(_listener->Position() + Vec3(std::cos(angle) * radius, rise, std::sin(angle) * radius));
    source->clip = container->audioClip;
    source->volume = Uniform(category.volume) * masterVolume;
    source->pitch = Uniform(category.pitch);
    source->spatialBlend = category.spatialBlend;
    // Copied again for each shot, so changes to these fields after Wake still count; the mixer
    // group is set in Wake alone.
    source->rolloff = rolloff;
    source->minDistance = minDistance;
    source->maxDistance = maxDistance;
    source->Play();
}
