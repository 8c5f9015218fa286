// Reading RIFF WAVE files of 16-bit PCM, mono or stereo.
#pragma once

#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <span>
#include <string>

namespace WavFile {

/// Decodes a whole file held in memory. Anything that is not 16-bit PCM with one or two channels, or
/// whose chunks run past the end, throws std::runtime_error naming `name` and what is wrong.
std::shared_ptr<AudioClip> Decode(std::span<const uint8_t> bytes, const std::string& name);

/// Reads and decodes the file at `path`; a missing or unreadable file throws, naming the path.
std::shared_ptr<AudioClip> Read(const std::string& path);

/// The bytes of a WAV file holding `clip`, which `Decode` reads back unchanged.
std::vector<uint8_t> Encode(const AudioClip& clip);

}  // namespace WavFile
