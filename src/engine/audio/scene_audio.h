// The audio system in a running world: each frame, after the late hooks, the listener and the
// sources take their objects' poses and the sound is mixed.
#pragma once

#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"

#include <memory>
#include <vector>

class AudioSource;

class SceneAudio final : public EngineSystem {
public:
    /// Joins `world`'s frame and becomes the current one; the world outlives it.
    SceneAudio(World& world, std::unique_ptr<AudioDevice> device, AudioMixer mixer);
    ~SceneAudio() override;
    SceneAudio(const SceneAudio&) = delete;
    SceneAudio& operator=(const SceneAudio&) = delete;

    /// The game's sound: the silent back end when `headless`, else the sound card if there is one, and
    /// the mixer of the content folder. A mixer file that cannot be read is logged, and the game plays
    /// through a bare master group.
    static std::unique_ptr<SceneAudio> Start(World& world, bool headless);

    /// The one that the components of the current world play through, or null in a world without sound.
    static SceneAudio* Current();

    AudioSystem& System() { return _system; }
    /// One frame of sound, with the unscaled frame time: the world calls it after the late hooks.
    void Run(SystemPhase phase) override;

private:
    friend class AudioSource;
    void Add(AudioSource& source) { _sources.push_back(&source); }
    void Remove(AudioSource& source) { std::erase(_sources, &source); }

    World& _world;
    AudioSystem _system;
    std::vector<AudioSource*> _sources;
    Vec3 _listenerPosition{};
    bool _listenerPlaced = false;
};
