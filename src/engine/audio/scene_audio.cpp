/*
 * Feeds the audio system once a frame. The listener's pose goes in first, then each registered
 * source follows its object, and only then does the system update, so the mix works from this
 * frame's poses.
 */
#include "engine/audio/scene_audio.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer_asset.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/content_files.h"

namespace {
SceneAudio* s_current = nullptr;
}

SceneAudio::SceneAudio(World& world, std::unique_ptr<AudioDevice> device, AudioMixer mixer)
    : _world(world), _system(std::move(device), std::move(mixer)) {
    s_current = this;
    world.AddSystem(*this, SystemPhase::AfterLate);
}

SceneAudio::~SceneAudio() {
    // Leaves the frame before the sources are detached, so the world holds no pointer to a dying
    // system.
    _world.RemoveSystem(*this);
    for (AudioSource* source : _sources) source->Detach();
    // A later instance may have become the current one; its pointer must survive this destructor.
    if (s_current == this) s_current = nullptr;
}

std::unique_ptr<SceneAudio> SceneAudio::Start(World& world, bool headless) {
    AudioMixer mixer;
    try {
        mixer = MixerAsset::Load(ContentFiles::Resolve("audio/mixer.json").string());
    } catch (const std::exception& failure) {
        Log::Error("audio: {}", failure.what());
    }
    return std::make_unique<SceneAudio>(world, AudioDevice::Open(headless), std::move(mixer));
}

SceneAudio* SceneAudio::Current() { return s_current; }

void SceneAudio::Run(SystemPhase) {
    const float delta = Time::UnscaledDelta();
    if (const AudioListener* listener = _world.Find<AudioListener>()) {
        const SceneObject& owner = listener->Owner();
        const Vec3 position = owner.Position();
        // Speed comes from the change in position: 0.5 m in 0.25 s gives 2 m/s. The first
        // placement has no earlier position and a zero delta cannot divide, so both give zero.
        const Vec3 velocity = _listenerPlaced && delta > 0 ? (position - _listenerPosition) / delta : Vec3(0);
        _system.SetListener({position, owner.Rotation(), velocity});
        _listenerPosition = position;
        _listenerPlaced = true;
    }
    for (AudioSource* source : _sources) source->Follow(delta);
    _system.Update(delta);
}
