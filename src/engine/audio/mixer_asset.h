// The mixer as content: a JSON file of groups, exposed parameters and snapshots.
#pragma once

#include "engine/audio/audio_mixer.h"

#include <string>
#include <string_view>

namespace MixerAsset {

/// Builds a mixer from the text of a mixer file. A malformed file, an unknown field, a wrong type or
/// a name that refers to nothing throws std::runtime_error naming `fileName` and the place.
AudioMixer Parse(std::string_view text, const std::string& fileName);

/// Reads and parses the mixer file at `path`.
AudioMixer Load(const std::string& path);

}  // namespace MixerAsset
