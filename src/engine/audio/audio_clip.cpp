/*
 * Checks the format and takes over the samples, so that the clip's frame count and length can
 * divide by channels and rate.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include <atomic>
#include <stdexcept>

namespace {
// Ids start at 1, and the atomic counter keeps them distinct across threads.
uint64_t NextClipId() {
    static std::atomic<uint64_t> next{0};
    return ++next;
}
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int sampleRate)
    : _name(std::move(name)),
      _samples(std::move(samples)),
      _channels(channels),
      _sampleRate(sampleRate),
      _id(NextClipId()) {
    if (channels != 1 && channels != 2) {
        throw std::invalid_argument(fmt::format("audio clip \"{}\": {} channels; only 1 or 2 play", _name, channels));
    }
    if (sampleRate <= 0) throw std::invalid_argument(fmt::format("audio clip \"{}\": no sample rate", _name));
    // Drops an incomplete last frame: 7 stereo samples become 6.
    _samples.resize(_samples.size() - _samples.size() % static_cast<size_t>(channels));
}
