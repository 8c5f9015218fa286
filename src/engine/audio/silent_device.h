// The do-nothing back end: voices keep time as if they played, so that the game behaves the same
// headless and on a machine without sound.
#pragma once

#include "engine/audio/audio_device.h"

#include <vector>

class SilentDevice final : public AudioDevice {
public:
    static constexpr int DefaultVoices = 32;

    explicit SilentDevice(int voices = DefaultVoices) : _voices(static_cast<size_t>(voices)) {}

    std::string_view Name() const override { return "silent"; }
    int VoiceCount() const override { return static_cast<int>(_voices.size()); }
    void Start(int voice, const ClipPtr& clip, float offset, bool loop) override;
    void Stop(int voice) override { _voices[static_cast<size_t>(voice)] = {}; }
    void SetPaused(int voice, bool paused) override { _voices[static_cast<size_t>(voice)].paused = paused; }
    void SetMix(int voice, const VoiceMix& mix) override { _voices[static_cast<size_t>(voice)].pitch = mix.pitch; }
    float Offset(int voice) const override { return _voices[static_cast<size_t>(voice)].offset; }
    bool Finished(int voice) const override { return _voices[static_cast<size_t>(voice)].finished; }
    void Advance(float deltaSeconds) override;

private:
    struct Voice {
        float length = 0;  ///< Seconds; zero while the voice is idle.
        float offset = 0;
        float pitch = 1;
        bool loop = false, paused = false, finished = false;
    };
    std::vector<Voice> _voices;
};
