// A sound in memory: 16-bit PCM, mono or stereo, at its own sample rate.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

/// Immutable once made. Clips are shared assets: a device may keep its own copy of the samples for as
/// long as the clip lives, keyed by `Id`, which is never reused.
class AudioClip {
public:
    /// `samples` interleaves `channels` (1 or 2) channels; `sampleRate` is in hertz.
    AudioClip(std::string name, std::vector<int16_t> samples, int channels, int sampleRate);

    const std::string& Name() const { return _name; }
    uint64_t Id() const { return _id; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    std::span<const int16_t> Samples() const { return _samples; }
    /// Frames: one sample of every channel.
    size_t FrameCount() const { return _samples.size() / static_cast<size_t>(_channels); }
    /// Seconds.
    float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(_sampleRate); }

private:
    std::string _name;
    std::vector<int16_t> _samples;
    int _channels;
    int _sampleRate;
    uint64_t _id;
};

using ClipPtr = std::shared_ptr<const AudioClip>;
