// The clips of the game, each read once and shared by every source that plays it.
#pragma once

#include "engine/audio/audio_clip.h"

#include <string>
#include <unordered_map>

class AudioClipLibrary {
public:
    /// The clip at `path`, read on first use. A missing or malformed file throws std::runtime_error
    /// naming it, and is tried again on the next call.
    ClipPtr Load(const std::string& path);

    size_t Count() const { return _clips.size(); }

private:
    std::unordered_map<std::string, ClipPtr> _clips;
};
