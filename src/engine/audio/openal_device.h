// The back end over OpenAL with its filter extension: a sound card, or a loopback device that renders
// into memory for tests and tools.
#pragma once

#include "engine/audio/audio_device.h"

#include <memory>
#include <span>

class OpenAlDevice final : public AudioDevice {
public:
    static constexpr int DefaultVoices = 32;

    /// The system's default output, or null when there is none.
    static std::unique_ptr<OpenAlDevice> OpenDefault(int voices = DefaultVoices);
    /// A device that plays only when `Render` asks it to: stereo, 32-bit float, `sampleRate` hertz.
    /// Null when the library cannot make one.
    static std::unique_ptr<OpenAlDevice> OpenLoopback(int sampleRate, int voices = DefaultVoices);

    ~OpenAlDevice() override;

    std::string_view Name() const override;
    int VoiceCount() const override;
    void Start(int index, const ClipPtr& clip, float offset, bool loop) override;
    void Stop(int index) override;
    void SetPaused(int index, bool paused) override;
    void SetMix(int index, const VoiceMix& mix) override;
    float Offset(int index) const override;
    bool Finished(int index) const override;
    void Advance(float deltaSeconds) override;

    /// Loopback only: mixes the next `interleaved.size() / 2` stereo frames into `interleaved`.
    void Render(std::span<float> interleaved);

private:
    struct State;
    explicit OpenAlDevice(std::unique_ptr<State> state);
    std::unique_ptr<State> _state;
};
